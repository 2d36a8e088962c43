// SPDX-License-Identifier: GPL-3.0-or-later
// Settings page "Обучение": where the tutorial starts, what it remembers, fast navigation.
#include "res/DialogTemplate.h"
#include "res/resource.h"

using namespace res;

// Lays out three framed blocks and a separate check box. Two number fields with spin arrows hold
// the starting lesson and diagram, and the two pairs of check boxes below treat lessons and
// diagrams separately. The template gives only positions, texts and styles; the field values have
// to be set at run time.
DIALOG_TEMPLATE(177_TutorialPage){
    // AutoBuddy ties a spin control to the control created just before it, so each UpDown has to
    // directly follow its Edit. With "урока" moved between them, the arrows would attach to that
    // label instead.
    IDD_PAGE_TUTORIAL,
    "",
    199,
    106,
    ChildPage | EnterMovesFocus,
    0,
    {
        {IDC_TU_START_GROUP, GroupBox, {7, 2, 185, 26}, "Начинать обучение с"},
        {IDC_TU_LESSON, Edit, {20, 11, 15, 12}, "", Border | AutoHScroll | TabStop, 2},
        {IDC_TU_LESSON_SPIN, UpDown, {35, 11, 9, 13}, "", AutoBuddy | ArrowKeys},
        {IDC_TU_LESSON_LABEL, StaticText, {48, 13, 23, 8}, "урока"},
        {IDC_TU_DIAGRAM, Edit, {103, 11, 18, 12}, "", Border | AutoHScroll | TabStop, 2},
        {IDC_TU_DIAGRAM_SPIN, UpDown, {121, 10, 10, 14}, "", AutoBuddy | ArrowKeys},
        {IDC_TU_DIAGRAM_LABEL, StaticText, {135, 13, 40, 8}, "диаграммы"},
        {IDC_TU_REMEMBER_GROUP, GroupBox, {7, 30, 185, 25}, "Запоминать при выходе"},
        {IDC_TU_REMEMBER_LESSON, CheckBox, {20, 40, 60, 10}, "Номер урока", TabStop},
        {IDC_TU_REMEMBER_DIAGRAM, CheckBox, {103, 40, 80, 10}, "Номер диаграммы", TabStop},
        {IDC_TU_FAST_GROUP, GroupBox, {7, 58, 185, 25}, "Разрешить быстрое перемещение"},
        {IDC_TU_FAST_LESSONS, CheckBox, {19, 68, 55, 8}, "По урокам", TabStop},
        {IDC_TU_FAST_DIAGRAMS, CheckBox, {103, 68, 71, 10}, "По диаграммам", TabStop},
        {IDC_TU_AUTOSAVE,
         CheckBox,
         {19, 90, 150, 10},
         "Автосохранение игры перед обучением",
         TabStop},
    }};
