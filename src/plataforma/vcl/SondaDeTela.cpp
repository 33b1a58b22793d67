#include "plataforma/vcl/SondaDeTela.h"
#include "plataforma/vcl/Grids.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

namespace {

// Lines are "key=value"; a value never holds a line break.
QString Linha(QString s)
{
    return s.replace(u'\n', u' ').replace(u'\r', u' ');
}

QString Retangulo(const QWidget* w, const QRect& r)
{
    const QPoint p = w->mapToGlobal(r.topLeft());
    return QStringLiteral("%1,%2,%3,%4").arg(p.x()).arg(p.y()).arg(r.width()).arg(r.height());
}

// A password field as the screen shows it (its mask), never what was typed.
bool Mascarado(const QWidget* w)
{
    const auto* e = qobject_cast<const QLineEdit*>(w);
    return e && e->echoMode() != QLineEdit::Normal;
}

QString TextoDoFoco(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return Mascarado(e) ? e->displayText() : e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(w))
        return e->toPlainText();
    if (auto* e = qobject_cast<QAbstractSpinBox*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return {};
}

void Gravar(const QString& arquivo)
{
    // Each picture numbered: a reader waits for a later one without comparing files.
    static unsigned long long geracao = 0;
    QString s = QStringLiteral("geracao=") + QString::number(++geracao) + u'\n';
    QWidget* ativa = QApplication::activeWindow();
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* popup = QApplication::activePopupWidget();
    s += QStringLiteral("janela=") + Linha(ativa ? ativa->windowTitle() : QString()) + u'\n';
    s += QStringLiteral("modal=") + Linha(modal ? modal->windowTitle() : QString()) + u'\n';
    int visiveis = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip)
            ++visiveis;
    s += QStringLiteral("visiveis=") + QString::number(visiveis) + u'\n';
    s += QStringLiteral("janelas=") + QString::number(QApplication::topLevelWidgets().size()) + u'\n';
    QWidget* foco = QApplication::focusWidget();
    s += QStringLiteral("foco=") + (foco ? QString::fromLatin1(foco->metaObject()->className()) : QString()) + u'\n';
    s += QStringLiteral("texto=") + Linha(TextoDoFoco(foco)) + u'\n';
    if (Mascarado(foco))
        s += QStringLiteral("mascarado=1\n");
    // What a modal window (a message box, a question) says, one line per visible label.
    if (modal)
        for (QLabel* l : modal->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty())
                s += QStringLiteral("rotulo=") + Linha(l->text()) + u'\n';
    // The named control that has the keyboard: the widget itself or the control it belongs to.
    QString controle;
    for (QWidget* w = foco; w && controle.isEmpty() && !w->isWindow(); w = w->parentWidget())
        controle = w->objectName();
    s += QStringLiteral("controle=") + Linha(controle) + u'\n';
    // The current cell of the list that has the keyboard (or whose cell editor has it): row and column title.
    for (QWidget* w = foco; w && !w->isWindow(); w = w->parentWidget())
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            const QModelIndex i = v->currentIndex();
            if (i.isValid() && v->model())
                s += QStringLiteral("celula=") + Linha(v->objectName()) + u',' + QString::number(i.row()) + u',' +
                     Linha(v->model()->headerData(i.column(), Qt::Horizontal).toString()) + u'\n';
            break;
        }
    if (auto* m = qobject_cast<QMenu*>(popup)) {
        QAction* a = m->activeAction();
        s += QStringLiteral("menu=") + Linha(a ? a->text() : QString()) + (a && a->menu() ? QStringLiteral("|sub") : QString()) +
             (a && !a->isEnabled() ? QStringLiteral("|inativo") : QString()) + u'\n';
        // The entries the arrow keys stop on, in their order: a walk reaches one with as many Down keys at once.
        const bool inativasNavegaveis = m->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, m);
        for (QAction* e : m->actions())
            if (e->isVisible() && !e->isSeparator() && (e->isEnabled() || inativasNavegaveis))
                s += QStringLiteral("item=") + Linha(e->text()) + u'\n';
    }
    if (ativa) {
        if (auto* barra = ativa->findChild<QMenuBar*>()) {
            for (QAction* a : barra->actions())
                if (a->isVisible() && !a->isSeparator() && barra->actionGeometry(a).isValid())
                    s += QStringLiteral("barra=") + Retangulo(barra, barra->actionGeometry(a)) + u',' + Linha(a->text()) + u'\n';
        }
        // The named lists and labels of the window: how many rows each list shows and where, what each label reads.
        for (QAbstractItemView* v : ativa->findChildren<QAbstractItemView*>())
            if (v->isVisible() && !v->objectName().isEmpty() && v->model()) {
                s += QStringLiteral("lista=") + Linha(v->objectName()) + u',' + QString::number(v->model()->rowCount()) +
                     u',' + Retangulo(v, v->rect()) + u'\n';
                // The cells of the first row by the field each column shows (a click on an icon cell).
                QAbstractItemModel* m = v->model();
                for (int c = 0; m->rowCount() > 0 && c < m->columnCount(); ++c) {
                    const QRect r = v->visualRect(m->index(0, c));
                    QString campo = m->headerData(c, Qt::Horizontal, PapelNomeDoCampo).toString();
                    if (campo.isEmpty())
                        campo = m->headerData(c, Qt::Horizontal).toString();
                    if (r.isValid() && r.width() > 0 && !campo.isEmpty())
                        s += QStringLiteral("celula0=") + Linha(v->objectName()) + u',' + Linha(campo) + u',' +
                             Retangulo(v->viewport(), r) + u'\n';
                }
            }
        // The named fields that take the keyboard, where they are (a click that gives one the focus).
        for (QWidget* w : ativa->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && w->window() == ativa && !w->objectName().isEmpty() &&
                (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)))
                s += QStringLiteral("campo=") + Linha(w->objectName()) + u',' + Retangulo(w, w->rect()) + u'\n';
        for (QLabel* l : ativa->findChildren<QLabel*>())
            if (l->isVisible() && !l->objectName().isEmpty() && l->window() == ativa)
                s += QStringLiteral("etiqueta=") + Linha(l->objectName()) + u',' + Linha(l->text()) + u'\n';
        for (QAbstractButton* b : ativa->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && b->window() == ativa && !b->text().isEmpty())
                s += QStringLiteral("botao=") + Retangulo(b, b->rect()) + u',' + Linha(b->text()) + u'\n';
    }
    QSaveFile f(arquivo);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(s.toUtf8());
        f.commit();
    }
}

} // namespace

void SondaDeTela_Iniciar()
{
    const QString arquivo = qEnvironmentVariable("MERVAN_SONDA_TELA");
    if (arquivo.isEmpty() || !qApp)
        return;
    static QTimer* relogio = nullptr;
    if (relogio)
        return;
    relogio = new QTimer(qApp);
    QObject::connect(relogio, &QTimer::timeout, qApp, [arquivo] {
        // The variable taken away (a test that is done with it): the probe stops and may be started again.
        if (!qEnvironmentVariableIsSet("MERVAN_SONDA_TELA")) {
            relogio->deleteLater();
            relogio = nullptr;
            return;
        }
        Gravar(arquivo);
    });
    relogio->start(50);
}
