#pragma once
// What every test of the main window starts from: a fresh working folder and
// the window initialised on it; closed afterwards without the save question.
#include "MainWindow.h"
#include "TestEnvironment.h"

#include <QObject>
#include <QStringList>
#include <QTreeWidget>
#include <memory>

namespace krevol::test {

class MainWindowTestBase : public QObject
{
protected:
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<TFGlowna> window;

    // False when the program could not initialise itself.
    bool openMainWindow()
    {
        env = std::make_unique<TestEnvironment>();
        env->prepareWorkingFolder();
        window = std::make_unique<TFGlowna>();
        return window->vFunInicjalizujProgram();
    }
    void closeMainWindow()
    {
        if (window)
            window->session().closeWithoutAsking = true;
        window.reset();
        env.reset();
    }
    // The students' rows of the tree, top to bottom.
    QStringList topLevelTexts() const
    {
        QStringList texts;
        for (int i = 0; i < window->TreeView->topLevelItemCount(); ++i)
            texts << window->TreeView->topLevelItem(i)->text(0);
        return texts;
    }
};

} // namespace krevol::test
