// SPDX-License-Identifier: GPL-3.0-or-later
// Background work: the work runs on a thread of its own, its end is reported once on the window
// thread from the event loop, never after the work object is gone; the tests' finisher reports
// in the order started.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Application.h"
#include "platform/BackgroundWork.h"

namespace {

TEST(BackgroundWork, WorksOnItsOwnThreadAndReportsOnTheWindowThreadFromTheEventLoop) {
    ui::EnsureApplication();
    const std::thread::id window = std::this_thread::get_id();
    std::thread::id worker, reporter;
    int reports = 0;
    std::unique_ptr<ui::BackgroundWork> work;
    work = std::make_unique<ui::BackgroundWork>([&] { worker = std::this_thread::get_id(); },
                                                [&] {
                                                    reporter = std::this_thread::get_id();
                                                    ++reports;
                                                    work.reset();  // gone inside its own report
                                                });
    EXPECT_TRUE(ui::test::BackgroundWorkPending());
    // Waits for events, not for time: the report is one.
    while (reports == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 1);
    EXPECT_NE(worker, window);
    EXPECT_EQ(reporter, window);
    EXPECT_EQ(work, nullptr);
    EXPECT_FALSE(ui::test::BackgroundWorkPending());
}

TEST(BackgroundWork, GoneBeforeItsReportItNeverReports) {
    ui::EnsureApplication();
    std::latch gate(1);
    bool reported = false;
    auto work =
        std::make_unique<ui::BackgroundWork>([&] { gate.wait(); }, [&] { reported = true; });
    gate.count_down();
    // Waits for the work to return; its report may already be posted by then.
    work.reset();
    EXPECT_FALSE(ui::test::BackgroundWorkPending());
    QCoreApplication::processEvents();
    ui::test::FinishBackgroundWork();
    EXPECT_FALSE(reported);
}

TEST(BackgroundWork, TheFinisherReportsInTheOrderStartedAlsoWorkStartedByAReport) {
    ui::EnsureApplication();
    std::vector<int> order;
    std::vector<std::unique_ptr<ui::BackgroundWork>> works;
    works.push_back(std::make_unique<ui::BackgroundWork>(
        [] {},
        [&] {
            order.push_back(1);
            works.push_back(
                std::make_unique<ui::BackgroundWork>([] {}, [&] { order.push_back(3); }));
        }));
    works.push_back(std::make_unique<ui::BackgroundWork>([] {}, [&] { order.push_back(2); }));
    ui::test::FinishBackgroundWork();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(ui::test::BackgroundWorkPending());
    // The reports posted meanwhile find nothing left to report.
    QCoreApplication::processEvents();
    EXPECT_EQ(order.size(), 3u);
}

}  // namespace
