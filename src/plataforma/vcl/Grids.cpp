/*
 * Puts a VCL-style data grid on top of a QTableView. The view never sees the caller's model
 * directly: an inner table model maps each declared column to a source column by field name,
 * passes the source's changes on and tracks what the views already know. A delegate paints the
 * cells, from cached pictures where it can, and sends editor keys through the grid's handlers. A
 * small linking object moves the current row when the source announces one, and row moves in the
 * view go back to the source by method name. Column changes return to the grid as either a model
 * reset or a repaint.
 */
#include "plataforma/vcl/Grids.h"
#include <QComboBox>
#include <QDoubleSpinBox>
#include "plataforma/vcl/Ponte.h"
#include <QAbstractTableModel>
#include <QApplication>
#include <QCache>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace vcl_interno;

// Remapear asks sources for field names under this role, so its number is part of the agreement
// with them; changing it stops the build here.
static_assert(PapelNomeDoCampo == Qt::UserRole + 1);

// ---------------------------------------------------------------- columns

void TColumnTitle::Caption(const std::string& s) { m_titulo = s; if (m_mudou) m_mudou(); }
void TColumnTitle::Alignment(TAlignment a) { m_alinhamento = a; if (m_mudou) m_mudou(); }
void TColumnTitle::Color(TColor c) { m_cor = c; if (m_mudou) m_mudou(); }

// The title and font callbacks capture this, so a column must keep its address. The list holds
// columns by unique_ptr, so growing the vector moves pointers and not columns.
TColumn::TColumn(TDBGrid* g) : m_grade(g)
{
    m_titulo.m_mudou = [this] { Mudou(false); };
    m_fonte.AoMudar = [this] { Mudou(false); };
}

// True resets the model so that field names are matched again; false only reapplies widths and
// visibility and repaints, which keeps the current cell.
void TColumn::Mudou(bool estrutura)
{
    if (estrutura)
        m_grade->Estrutura();
    else
        m_grade->Aparencia();
}

// The field name becomes the caption only while the caption is empty: FieldName("A") followed by
// FieldName("B") leaves the title "A". The caption is written directly, not through its setter, so
// one structural change is told and no extra repaint.
void TColumn::FieldName(const std::string& f)
{
    m_campo = f;
    if (m_titulo.m_titulo.empty())
        m_titulo.m_titulo = f;
    Mudou(true);
}

void TColumn::Width(int w) { m_largura = std::max(0, w); Mudou(false); }
void TColumn::Visible(bool v) { m_visivel = v; Mudou(false); }
void TColumn::Alignment(TAlignment a) { m_alinhamento = a; Mudou(false); }
void TColumn::ReadOnly(bool v) { m_soLeitura = v; Mudou(false); }
void TColumn::Color(TColor c) { m_cor = c; Mudou(false); }

// Found by identity, not by field name, so two columns on the same field still get their own
// positions; -1 when the column is not in the list.
int TColumn::Index() const
{
    const auto& v = m_grade->Columns().m_colunas;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].get() == this)
            return int(i);
    return -1;
}

// The list owns the column; the returned pointer is good until Delete or Clear removes it. A new
// column has no field name yet, so its cells normally stay empty until FieldName maps it.
TColumn* TDBGridColumns::Add()
{
    m_colunas.push_back(std::unique_ptr<TColumn>(new TColumn(m_grade)));
    m_grade->Estrutura();
    return m_colunas.back().get();
}

// A negative index turns into a huge size_t, so at() raises for it too, before anything is erased.
void TDBGridColumns::Delete(int i)
{
    (void)m_colunas.at(size_t(i));  // a column that is not there raises, as Items does
    m_colunas.erase(m_colunas.begin() + i);
    m_grade->Estrutura();
}

// An empty list does not mean an empty grid: Remapear then shows every source column in the
// source's order.
void TDBGridColumns::Clear()
{
    m_colunas.clear();
    m_grade->Estrutura();
}

// Matches without regard to case, as Remapear does, and returns the first column when a field
// appears twice.
int TDBGridColumns::IndexOf(const std::string& campo) const
{
    const QString alvo = QS(campo);
    for (size_t i = 0; i < m_colunas.size(); ++i)
        if (QS(m_colunas[i]->FieldName()).compare(alvo, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// ---------------------------------------------------------------- the model the view sees

class TDBGrid::Modelo_ : public QAbstractTableModel {
public:
    explicit Modelo_(TDBGrid* g) : m_g(g) {}

    // Replaces the source inside one reset, so the views never read a half-made state: the old
    // connections are cut, the new ones made and the map rebuilt before the reset ends. The source
    // is not owned.
    void Fonte(QAbstractItemModel* m)
    {
        beginResetModel();
        if (m_fonte)
            QObject::disconnect(m_fonte, nullptr, this, nullptr);
        m_fonte = m;
        if (m) {
            // Freed before the grid: no rows any more.
            connect(m, &QObject::destroyed, this, [this] { Reiniciar(); });
            connect(m, &QAbstractItemModel::modelAboutToBeReset, this, [this] { AntesDeReiniciar(); });
            connect(m, &QAbstractItemModel::modelReset, this, [this] { Reiniciado(); });
            // A new order of the source is passed on as a full reset. This drops the view's
            // current cell, which is why Ligacao::Linha falls back on the remembered column.
            connect(m, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { beginResetModel(); });
            connect(m, &QAbstractItemModel::layoutChanged, this, [this] { Remapear(); Fim(&Modelo_::endResetModel); });
            // Rows are one to one with the source, so the row numbers pass unchanged. Columns are
            // not: one more or one less in the source can shift the whole map, so those changes
            // become resets.
            connect(m, &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex&, int a, int b) { beginInsertRows({}, a, b); });
            connect(m, &QAbstractItemModel::rowsInserted, this, [this] { Fim(&Modelo_::endInsertRows); });
            connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int a, int b) { beginRemoveRows({}, a, b); });
            connect(m, &QAbstractItemModel::rowsRemoved, this, [this] { Fim(&Modelo_::endRemoveRows); });
            connect(m, &QAbstractItemModel::columnsAboutToBeInserted, this, [this] { beginResetModel(); });
            connect(m, &QAbstractItemModel::columnsInserted, this, [this] { Remapear(); Fim(&Modelo_::endResetModel); });
            connect(m, &QAbstractItemModel::columnsAboutToBeRemoved, this, [this] { beginResetModel(); });
            connect(m, &QAbstractItemModel::columnsRemoved, this, [this] { Remapear(); Fim(&Modelo_::endResetModel); });
            // The source's column numbers mean nothing to the views, so the whole width of the
            // changed rows is reported. The remembered texts are dropped because they may no
            // longer match what the views were told.
            connect(m, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& a, const QModelIndex& b) {
                m_textosVistos.clear();
                emit dataChanged(index(a.row(), 0), index(b.row(), std::max(0, columnCount() - 1)));
            });
        }
        Remapear();
        Fim(&Modelo_::endResetModel);
    }

    QAbstractItemModel* Fonte() const { return m_fonte; }

    void Reiniciar()
    {
        beginResetModel();
        Remapear();
        Fim(&Modelo_::endResetModel);
    }

    // A grid that edits nothing takes a reset of its source that keeps the number of rows the views know and the
    // columns as new values in its cells: the view paints the cells again, not its titles and frame as well (the
    // sales screen writes its conditions again at every scan). The source has already changed when it tells of a
    // reset and asks nothing in between: a reset that does change the rows is told to the views at its end.
    void AntesDeReiniciar()
    {
        // With editing possible the reset begins now and Reiniciado only ends it. Otherwise
        // nothing is told yet, and the flag obliges Reiniciado to decide, so the two must run as a
        // pair.
        m_resetAdiado = m_g->m_soLeitura || !(m_g->m_opcoes & dgEditing);
        if (!m_resetAdiado)
            beginResetModel();
    }

    void Reiniciado()
    {
        // Read and cleared in one step, so the next reset starts from a clean flag whichever way
        // this one ends.
        const bool adiado = std::exchange(m_resetAdiado, false);
        const std::vector<int> mapaAntes = m_mapa;
        Remapear();
        // Example: the views know 50 rows and the source comes back with 50 under the same map, so
        // only cells are reported. With 51 rows, or a moved column, the postponed reset is begun
        // and ended below.
        if (adiado && rowCount() == m_linhasVistas && m_mapa == mapaAntes) {
            if (rowCount() > 0 && columnCount() > 0)
                CelulasMudadas();
            return;
        }
        if (adiado)
            beginResetModel();
        Fim(&Modelo_::endResetModel);
    }

    // Ends a change of the rows the views were told of; they know rowCount() rows after it.
    void Fim(void (Modelo_::*pFim)())
    {
        (this->*pFim)();
        // The end calls of this class all go through here, which keeps the count equal to what the
        // views believe. A change ended elsewhere would make Reiniciado compare against a stale
        // number.
        m_linhasVistas = rowCount();
        m_textosVistos.clear();
    }

    // The cells whose text a reset changed are told one by one, so the view paints those alone; the first time,
    // on a grid too large to compare, or when the grid's handlers choose a cell's colours or paint it (which may
    // follow any field), all cells are.
    void CelulasMudadas()
    {
        const int linhas = rowCount(), colunas = columnCount();
        // A grid of 100 rows by 20 columns has 2000 cells and is still compared; 101 by 20 is not.
        const bool comparar = !m_g->OnCoresCelula && !m_g->OnDrawColumnCell && linhas * colunas <= kCelulasComparadas;
        std::vector<QString> textos;
        if (comparar) {
            textos.reserve(size_t(linhas * colunas));
            for (int l = 0; l < linhas; ++l)
                for (int c = 0; c < colunas; ++c)
                    textos.push_back(data(index(l, c), Qt::DisplayRole).toString());
        }
        // A differing size means there are no earlier texts to compare with, as after Fim. When
        // comparing is off, textos is empty, so the move also forgets the old texts and a later
        // comparison starts afresh.
        if (!comparar || m_textosVistos.size() != textos.size()) {
            m_textosVistos = std::move(textos);
            emit dataChanged(index(0, 0), index(linhas - 1, colunas - 1));
            return;
        }
        for (int l = 0; l < linhas; ++l)
            for (int c = 0; c < colunas; ++c) {
                // Texts lie row after row: in a grid of 4 columns, the cell at row 2, column 1 is
                // entry 9.
                QString& visto = m_textosVistos[size_t(l * colunas + c)];
                QString& novo = textos[size_t(l * colunas + c)];
                if (visto == novo)
                    continue;
                visto = std::move(novo);
                emit dataChanged(index(l, c), index(l, c));
            }
    }
    static constexpr int kCelulasComparadas = 2000;

    // Builds the table from grid position to source column. With source fields A, B, C and grid
    // columns C, X, a, the map is {2, -1, 0}. It must run whenever the columns or the source's
    // header change, before the reset is ended.
    void Remapear()
    {
        m_mapa.clear();
        if (!m_fonte)
            return;
        const int n = m_fonte->columnCount();
        // Sources that do not answer the field-name role are matched by their visible header text.
        auto nome = [this](int c) {
            QVariant v = m_fonte->headerData(c, Qt::Horizontal, PapelNomeDoCampo);
            if (!v.isValid() || v.toString().isEmpty())
                v = m_fonte->headerData(c, Qt::Horizontal, Qt::DisplayRole);
            return v.toString();
        };
        if (m_g->m_colunas.Count() == 0) {
            for (int c = 0; c < n; ++c)
                m_mapa.push_back(c);
            return;
        }
        for (int i = 0; i < m_g->m_colunas.Count(); ++i) {
            const QString campo = QS(m_g->m_colunas[i]->FieldName());
            int achou = -1;
            for (int c = 0; c < n && achou < 0; ++c)
                if (nome(c).compare(campo, Qt::CaseInsensitive) == 0)
                    achou = c;
            // A field that is not found still takes its place as -1, so positions in the map stay
            // equal to positions in Columns().
            m_mapa.push_back(achou);
        }
    }

    // Gives -1 both for a position outside the map and for a column whose field the source lacks.
    // Callers need only one test.
    int Origem(int coluna) const { return coluna >= 0 && size_t(coluna) < m_mapa.size() ? m_mapa[size_t(coluna)] : -1; }
    // An invalid index has column -1 and so yields an invalid index again, as does a missing
    // source.
    QModelIndex Fonte(const QModelIndex& i) const
    {
        const int c = Origem(i.column());
        return m_fonte && c >= 0 ? m_fonte->index(i.row(), c) : QModelIndex();
    }

    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() || !m_fonte ? 0 : m_fonte->rowCount(); }
    // Lets a source that loads in portions go on doing so; the rows it adds arrive through the
    // rowsInserted connections.
    bool canFetchMore(const QModelIndex& p) const override { return !p.isValid() && m_fonte && m_fonte->canFetchMore({}); }
    void fetchMore(const QModelIndex& p) override
    {
        if (!p.isValid() && m_fonte)
            m_fonte->fetchMore({});
    }
    // Follows the map, not Columns(): without a source it is 0 even when columns are declared.
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(m_mapa.size()); }

    QVariant data(const QModelIndex& i, int papel) const override
    {
        const QModelIndex f = Fonte(i);
        // Alignment belongs to the grid's column and is answered even for a column without a
        // source field; other roles come from the source.
        if (papel == Qt::TextAlignmentRole) {
            TColumn* c = i.column() < m_g->m_colunas.Count() ? m_g->m_colunas[i.column()] : nullptr;
            const TAlignment a = c ? c->Alignment() : taLeftJustify;
            return int((a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        return f.isValid() ? f.data(papel) : QVariant();
    }

    // Sends no dataChanged of its own; the views hear of the new value when the source's own
    // signal is relayed.
    bool setData(const QModelIndex& i, const QVariant& v, int papel) override
    {
        const QModelIndex f = Fonte(i);
        return f.isValid() && m_fonte->setData(f, v, papel);
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        const QModelIndex f = Fonte(i);
        // A column without a source field stays enabled and selectable, so the user can still move
        // through it.
        Qt::ItemFlags fl = f.isValid() ? m_fonte->flags(f) : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Qt asks for the invalid index too (an empty grid's header painting its selection).
        const bool coluna = i.column() >= 0 && i.column() < m_g->m_colunas.Count() &&
                            m_g->m_colunas[i.column()]->ReadOnly();
        // The grid only takes the editable flag away. A cell that the source marks as not editable
        // stays so whatever the grid's options say.
        if (m_g->m_soLeitura || coluna || !(m_g->m_opcoes & dgEditing))
            fl &= ~Qt::ItemIsEditable;
        return fl;
    }

    QVariant headerData(int s, Qt::Orientation o, int papel) const override
    {
        // The base class would number the rows from 1; the empty text keeps the indicator strip
        // blank.
        if (o == Qt::Vertical)
            return papel == Qt::DisplayRole ? QVariant(QString()) : QVariant();
        // With declared columns, titles come from the grid alone and the source's header is not
        // consulted. Without them, the source's header shows through.
        if (s < m_g->m_colunas.Count()) {
            TColumn* c = m_g->m_colunas[s];
            if (papel == Qt::DisplayRole)
                return QS(c->Title().Caption());
            if (papel == PapelNomeDoCampo)
                return QS(c->FieldName());
            if (papel == Qt::TextAlignmentRole) {
                const TAlignment a = c->Title().Alignment();
                return int((a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
            }
            return {};
        }
        const int c = Origem(s);
        return m_fonte && c >= 0 ? m_fonte->headerData(c, o, papel) : QVariant();
    }

private:
    TDBGrid* m_g;
    // Guards against a source freed before the grid: it then reads null, and the methods here test
    // it before use.
    QPointer<QAbstractItemModel> m_fonte;
    // Source column for each grid position, or -1.
    std::vector<int> m_mapa;
    // The rows the views know, and whether the source's reset under way is told to them at its end.
    int m_linhasVistas = 0;
    bool m_resetAdiado = false;
    // The texts of the cells as the views were last told them after a reset kept from them; none when unknown.
    std::vector<QString> m_textosVistos;
};

namespace {
// What a plainly painted cell's pixels depend on.
struct AspectoDaCelula {
    QString texto;
    // Both fonts count: text is drawn in one but shortened by the metrics of the view's, so the
    // same words may be cut at another place when only the view's font differs.
    QFont fonteDaVista, fonte;
    QSize tamanho;
    int alinhamento;
    TColor fundo, corDaFonte;
    int escala, direcao, dicas, dpiX, dpiY;
    // The numbers are compared first, so that unequal cells are usually told apart before the
    // costlier text and fonts.
    bool operator==(const AspectoDaCelula& o) const
    {
        return tamanho == o.tamanho && alinhamento == o.alinhamento && fundo == o.fundo && corDaFonte == o.corDaFonte &&
               escala == o.escala && direcao == o.direcao && dicas == o.dicas && dpiX == o.dpiX && dpiY == o.dpiY &&
               texto == o.texto && fonte == o.fonte && fonteDaVista == o.fonteDaVista;
    }
};
// Whatever pintar comes to depend on must be added to the struct and to its equality, or a stale
// picture would be copied; the hash may use only what equality compares.
size_t qHash(const AspectoDaCelula& c, size_t semente = 0)
{
    return qHashMulti(semente, c.texto, c.fonte, c.fonteDaVista, c.tamanho.width(), c.tamanho.height(), c.alinhamento,
                      uint(c.fundo), uint(c.corDaFonte), c.escala, c.direcao, c.dicas, c.dpiX, c.dpiY);
}

// The cells painted lately, up to some two million pixels, gone with the application that painted them.
QCache<AspectoDaCelula, QPixmap>& CelulasPintadas()
{
    // The cost unit is one pixel and the limit is 2,097,152. A cell of 100 by 18 at ratio 1 costs
    // 1800, so about 1165 of them fit before the least recently used go.
    static QCache<AspectoDaCelula, QPixmap> celulas(1 << 21);
    static QPointer<QCoreApplication> aplicacao;
    // Connects once per application object. Pixmaps must not outlive the application, which a
    // static cache otherwise would.
    if (aplicacao != QCoreApplication::instance()) {
        aplicacao = QCoreApplication::instance();
        QObject::connect(aplicacao, &QObject::destroyed, [] { celulas.clear(); });
    }
    return celulas;
}
} // namespace

// Paints each cell in the column's colours, or those the grid's handler chooses.
class TDBGrid::Delegado : public QStyledItemDelegate {
public:
    Delegado(TDBGrid* g, QObject* pai) : QStyledItemDelegate(pai), m_g(g) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& i) const override
    {
        QStyleOptionViewItem o = opcao;
        // Fills in the text and the other item data; the option as passed by the view does not
        // hold them yet.
        initStyleOption(&o, i);
        auto* vista = static_cast<QTableView*>(m_g->Widget());
        TColumn* c = i.column() < m_g->m_colunas.Count() ? m_g->m_colunas[i.column()] : nullptr;
        TColor fundo = c ? c->Color() : clWindow;
        TColor fonte = c ? c->Font().Color() : m_g->Font().Color();
        TGridDrawState estado = 0;
        const QModelIndex atual = vista->currentIndex();
        const bool linha = atual.isValid() && atual.row() == i.row();
        const bool foco = vista->hasFocus();
        // State follows the current cell, not the selection. With the current cell at row 3,
        // column 1, only that cell is selected, but under dgRowSelect the whole of row 3 is.
        if (linha && ((m_g->m_opcoes & dgRowSelect) || atual.column() == i.column()))
            estado |= gdSelected;
        if (foco && atual == i)
            estado |= gdFocused;
        // The highlight needs focus or dgAlwaysShowSelection, yet the handlers still get
        // gdSelected without either.
        const bool realce = (estado & gdSelected) && (foco || (m_g->m_opcoes & dgAlwaysShowSelection));
        // A colour handler takes the place of the highlight: it receives the column's own colours
        // with the state and decides the selected look itself.
        if (realce && !m_g->OnCoresCelula) {
            fundo = clHighlight;
            fonte = clHighlightText;
        }
        if (m_g->OnCoresCelula) {
            const int row = i.row();
            // The column is null when the grid has no declared columns, so handlers must allow for
            // that.
            EntradaDeEvento(m_g, [&] { if (m_g->OnCoresCelula) m_g->OnCoresCelula(m_g, row, c, estado, fundo, fonte); });
        }
        if (m_g->OnDrawColumnCell) {
            Desenhar(p, o, i, c, estado, fundo, fonte);
            return;
        }
        const QFont letra = c ? QFont(QS(c->Font().Name()), c->Font().Size()) : o.font;
        const int alinhamento = i.data(Qt::TextAlignmentRole).toInt();
        // Shared by the cached and the direct path so that both give the same pixels; the
        // rectangle is at the origin in a cached picture and at the cell's place on screen. A cell
        // 100 wide leaves 96 for text.
        const auto pintar = [&](QPainter& q, const QRect& celula) {
            q.fillRect(celula, QCor(fundo));
            q.setPen(QCor(fonte));
            q.setFont(letra);
            const QRect r = celula.adjusted(2, 0, -2, 0);
            q.drawText(r, alinhamento, o.fontMetrics.elidedText(o.text, Qt::ElideRight, r.width()));
        };
        // Copiar returns false without having touched the painter, so the direct paint can follow.
        // Save and restore keep its pen and font from leaking into the next cell.
        if (Copiar(p, o, letra, alinhamento, fundo, fonte, pintar))
            return;
        p->save();
        pintar(*p, o.rect);
        p->restore();
    }

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        TColumn* c = i.column() < m_g->m_colunas.Count() ? m_g->m_colunas[i.column()] : nullptr;
        QWidget* e = nullptr;
        if (c && !c->PickList().empty()) {
            // A pick list: the values offered, the cell's text kept when it is not among them.
            auto* lista = new QComboBox(pai);
            lista->setEditable(true);
            for (const std::string& v : c->PickList())
                lista->addItem(QS(v));
            e = lista;
        } else {
            e = QStyledItemDelegate::createEditor(pai, o, i);
        }
        // Amounts are typed as the program writes them ("1.234,56"), whatever the station's language.
        if (auto* numero = qobject_cast<QDoubleSpinBox*>(e)) {
            numero->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
            numero->setGroupSeparatorShown(false);
        }
        if (e)
            e->installEventFilter(const_cast<Delegado*>(this));
        // Kept so that the grid can tell whether an editor is open and close it by program.
        m_editor = e;
        return e;
    }

    void destroyEditor(QWidget* e, const QModelIndex& i) const override
    {
        // An editor destroyed late must not wipe the pointer to one opened since.
        if (m_editor == e)
            m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(e, i);
    }

    QWidget* Editor() const { return m_editor; }

protected:
    // Keys typed in the cell editor reach the grid's OnKeyDown first, as they do on the platform.
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && m_g->OnKeyDown) {
            auto* k = static_cast<QKeyEvent*>(e);
            // The original code is kept because the handler may set vk to 0 to swallow the key.
            const Word vk0 = VkDeQt(k->key(), k->modifiers(), k->text());
            Word vk = vk0;
            const TShiftState s = ShiftDe(k->modifiers());
            // The typed value reaches the field before the handler posts the record or moves on.
            if (auto* editor = qobject_cast<QWidget*>(obj); editor && vk == VK_RETURN)
                emit const_cast<Delegado*>(this)->commitData(editor);
            EntradaDeEvento(m_g, [&] { if (m_g->OnKeyDown) m_g->OnKeyDown(m_g, vk, s); });
            // Swallowed means that the handler changed a real code to 0. A key that had no code to
            // begin with goes on to the base class, which handles Enter, Tab and Esc in editors.
            if (vk == 0 && vk0 != 0)
                return true;
        }
        return QStyledItemDelegate::eventFilter(obj, e);
    }

private:
    // A cell is opaque (its colour, then its text): painted once into a picture of its size and copied after, while
    // its text, fonts, colours and size stay. Shaping the text costs many times the copy, and a screen repaints
    // cells that did not change. Only where the copy lands on the very pixels of a direct paint.
    template <class F>
    bool Copiar(QPainter* p, const QStyleOptionViewItem& o, const QFont& letra, int alinhamento, TColor fundo,
                TColor fonte, const F& pintar) const
    {
        QPaintDevice* d = p->device();
        // Opacity, another composition mode or an opaque text background would make the result
        // differ from a plain copy, so those cases are painted directly.
        if (!d || o.rect.isEmpty() || p->opacity() != 1.0 ||
            p->compositionMode() != QPainter::CompositionMode_SourceOver || p->backgroundMode() != Qt::TransparentMode)
            return false;
        const QTransform t = p->deviceTransform();
        const qreal dpr = d->devicePixelRatio();
        // Only a shift by whole pixels keeps the copy exact: an offset of 10 passes, while 10.5,
        // any scaling or rotation, or a device ratio of 1.5 falls back to direct painting.
        if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()) ||
            dpr != std::floor(dpr) || dpr < 1)
            return false;
        // The values are matched to the struct's fields by position, so their order must follow
        // the declaration.
        const AspectoDaCelula chave{o.text, o.font, letra, o.rect.size(), alinhamento, fundo, fonte,
                                    int(std::lround(dpr)), int(p->layoutDirection()), int(p->renderHints()),
                                    d->logicalDpiX(), d->logicalDpiY()};
        QCache<AspectoDaCelula, QPixmap>& celulas = CelulasPintadas();
        const QPixmap* achada = celulas.object(chave);
        if (!achada) {
            // The picture is sized in device pixels and its ratio set after: a 100 by 18 cell at
            // ratio 2 takes 200 by 36 and costs 7200.
            auto* nova = new QPixmap((QSizeF(o.rect.size()) * dpr).toSize());
            nova->setDevicePixelRatio(dpr);
            // Font sizes in points depend on the resolution, so a picture of another DPI would
            // show the text at another size.
            if (nova->logicalDpiX() != d->logicalDpiX() || nova->logicalDpiY() != d->logicalDpiY()) {
                delete nova;
                return false;
            }
            nova->fill(QCor(fundo));
            // A new painter starts with defaults, so the direction and hints that form part of the
            // key are carried over. It must end before the cache takes the picture.
            QPainter q(nova);
            q.setLayoutDirection(p->layoutDirection());
            q.setRenderHints(p->renderHints());
            pintar(q, QRect(QPoint(0, 0), o.rect.size()));
            q.end();
            const qsizetype custo = qsizetype(nova->width()) * nova->height();
            // The cache owns the picture from here on, and deletes it at once when it alone
            // exceeds the limit; hence no delete on failure and a fresh lookup after success.
            if (!celulas.insert(chave, nova, custo))
                return false;
            achada = celulas.object(chave);
            if (!achada)
                return false;
        }
        p->drawPixmap(o.rect.topLeft(), *achada);
        return true;
    }

    // The cell is painted on the grid's canvas (by the grid when DefaultDrawing, then by the handler) and
    // copied to the screen.
    void Desenhar(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i, TColumn* c,
                  TGridDrawState estado, TColor fundo, TColor fonte) const
    {
        auto* vista = static_cast<QTableView*>(m_g->Widget());
        // Canvas() creates m_tela on first use, so this call must come before the lines that read
        // m_tela.
        TCanvas& tela = m_g->Canvas();
        // The bitmap covers the whole viewport, so a handler draws at the very coordinates the
        // cell has on screen. It grows and is never shrunk here.
        const QSize area = vista->viewport()->size().expandedTo(QSize(o.rect.right() + 1, o.rect.bottom() + 1));
        if (m_g->m_tela->Width() < area.width() || m_g->m_tela->Height() < area.height())
            m_g->m_tela->SetSize(std::max(m_g->m_tela->Width(), area.width()), std::max(m_g->m_tela->Height(), area.height()));
        // QRect's right and bottom are the last pixels inside, TRect's lie one past: a cell at
        // left 10 and 50 wide has right() 59 and Right 60.
        const TRect r{o.rect.left(), o.rect.top(), o.rect.right() + 1, o.rect.bottom() + 1};
        if (c)
            tela.Font().Assign(c->Font());
        else
            tela.Font().Assign(m_g->Font());
        // Set after Assign, which brings the font's own colour and would undo this choice.
        tela.Font().Color(fonte);
        tela.Brush().Style(bsSolid);
        tela.Brush().Color(fundo);
        const int dataCol = i.column();
        // DefaultDrawColumnCell has no row parameter, so the row travels through this field, for
        // the grid's own call and for one made by the handler. Back at -1, calls outside painting
        // use the current row.
        m_g->m_linhaDesenhada = i.row();
        if (m_g->m_desenhoPadrao)
            m_g->DefaultDrawColumnCell(r, dataCol, c, estado);
        EntradaDeEvento(m_g, [&] { if (m_g->OnDrawColumnCell) m_g->OnDrawColumnCell(m_g, r, dataCol, c, estado); });
        m_g->m_linhaDesenhada = -1;
        // Only the cell's rectangle is copied; what a handler draws outside it does not reach the
        // screen through this cell.
        p->drawImage(o.rect, m_g->m_tela->Imagem(), o.rect);
    }

    TDBGrid* m_g;
    mutable QWidget* m_editor = nullptr;
};

// Keeps a dataset model's current record and the grid's current row together.
class TDBGrid::Ligacao : public QObject {
    Q_OBJECT
public:
    explicit Ligacao(TDBGrid* g) : m_g(g) {}
public slots:
    // SeguirDataSet finds this slot by the text "Linha(int)", so a rename would compile and fail
    // only at run time.
    void Linha(int r)
    {
        auto* v = static_cast<QTableView*>(m_g->Widget());
        const QModelIndex atual = v->currentIndex();
        const int colunas = m_g->m_proxy->columnCount();
        // Stopping when the row is already current also ends the round trip: moving the view tells
        // the source, which may announce the same row again.
        if (r < 0 || r >= m_g->RowCount() || colunas == 0 || (atual.isValid() && atual.row() == r))
            return;
        // A reset of the rows (a new order) keeps the selected column.
        const int c = atual.isValid() ? atual.column() : std::clamp(m_g->m_colunaAnterior, 0, colunas - 1);
        v->setCurrentIndex(m_g->m_proxy->index(r, c));
    }

private:
    TDBGrid* m_g;
};

// ---------------------------------------------------------------- TDBGrid

TDBGrid::TDBGrid(TComponent* AOwner) : TWinControl(AOwner, new Q<QTableView>()), m_colunas(this)
{
    auto* v = static_cast<QTableView*>(Widget());
    m_proxy = new Modelo_(this);
    // This model stays for the grid's whole life and sources are changed inside it. Another
    // setModel would give the view a new selection model and lose the connections made to it
    // below.
    v->setModel(m_proxy);
    v->setItemDelegate(new Delegado(this, v));
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->verticalHeader()->setDefaultSectionSize(18);
    v->horizontalHeader()->setHighlightSections(false);
    m_fonteTitulo.AoMudar = [this] { AplicarTitulos(); };
    m_cliqueProprio = true;
    QObject::connect(v, &QTableView::doubleClicked, Contexto(), [this] {
        EntradaDeEvento(this, [this] { if (OnDblClick) OnDblClick(this); });
    });
    // OnClick runs before OnCellClick, and the latter only for declared columns, since it has to
    // be given one.
    QObject::connect(v, &QTableView::clicked, Contexto(), [this](const QModelIndex& i) {
        EntradaDeEvento(this, [this, i] {
            if (OnClick)
                OnClick(this);
            if (OnCellClick && i.column() < m_colunas.Count())
                OnCellClick(m_colunas[i.column()]);
        });
    });
    QObject::connect(v->horizontalHeader(), &QHeaderView::sectionClicked, Contexto(), [this](int s) {
        EntradaDeEvento(this, [this, s] { if (OnTitleClick && s < m_colunas.Count()) OnTitleClick(m_colunas[s]); });
    });
    QObject::connect(v->selectionModel(), &QItemSelectionModel::currentChanged, Contexto(), [this](const QModelIndex& a) {
        // The new row is stored before the handler runs, so a move made inside the handler is
        // compared with it. Moving sideways within a row raises only OnColEnter.
        if (a.row() != m_linhaAnterior) {
            m_linhaAnterior = a.row();
            const int r = a.row();
            EntradaDeEvento(this, [this, r] { if (AoMudarLinha) AoMudarLinha(r); });
        }
        if (a.column() != m_colunaAnterior) {
            m_colunaAnterior = a.column();
            EntradaDeEvento(this, [this] { if (OnColEnter) OnColEnter(this); });
        }
        // The selected look can span a whole row, and handlers may colour by state, so repainting
        // just the old and new current cells would leave stale ones.
        static_cast<QTableView*>(Widget())->viewport()->update();
    });
    m_ligacao = new Ligacao(this);
    QObject::connect(v->selectionModel(), &QItemSelectionModel::currentRowChanged, m_ligacao, [this](const QModelIndex& a) {
        // The user (or Row) moved: a dataset model moves its record there.
        QAbstractItemModel* m = m_proxy->Fonte();
        // Any model with an invokable method of this exact signature takes part, without a common
        // base class; others are left alone.
        if (m && a.isValid() && m->metaObject()->indexOfMethod("IrParaLinha(int)") >= 0)
            EntradaDeEvento(this, [m, &a] { QMetaObject::invokeMethod(m, "IrParaLinha", Q_ARG(int, a.row())); });
    });
    Color(clWindow);
    Options(m_opcoes);
    SetBounds(0, 0, 320, 120);
}

TDBGrid::~TDBGrid()
{
    // The link goes first, so no row change reaches a grid being taken apart; then the view lets
    // go of the model before it is deleted. The model reads the grid's columns, so it must go
    // while they exist.
    delete m_ligacao;
    static_cast<QTableView*>(Widget())->setModel(nullptr);
    delete m_proxy;
}

QAbstractItemModel* TDBGrid::Modelo() const { return m_proxy->Fonte(); }

// The old source is cut from the link here and from the inner model in Fonte. The rows must be in
// place before SeguirDataSet, because Linha ignores a row beyond RowCount().
void TDBGrid::Modelo(QAbstractItemModel* m)
{
    if (QAbstractItemModel* antes = m_proxy->Fonte())
        QObject::disconnect(antes, nullptr, m_ligacao, nullptr);
    m_proxy->Fonte(m);
    Aparencia();
    SeguirDataSet();
}

void TDBGrid::SeguirDataSet()
{
    QAbstractItemModel* m = m_proxy->Fonte();
    if (!m)
        return;
    // Looked up by text at run time; a source without this signal is shown as a plain table.
    const int sinal = m->metaObject()->indexOfSignal("LinhaAtualMudou(int)");
    if (sinal < 0)
        return;
    QObject::connect(m, m->metaObject()->method(sinal), m_ligacao,
                     m_ligacao->metaObject()->method(m_ligacao->metaObject()->indexOfSlot("Linha(int)")));
    // The signal tells only of later moves, so the present record is asked for once. Without
    // LinhaAtual(), or at -1, the view's row is left as it is.
    int atual = -1;
    if (m->metaObject()->indexOfMethod("LinhaAtual()") >= 0)
        QMetaObject::invokeMethod(m, "LinhaAtual", Q_RETURN_ARG(int, atual));
    if (atual >= 0)
        m_ligacao->Linha(atual);
}

// The property must hold a void* made from a TDataSet*, as the cast cannot check it; a model
// without the property gives null.
TDataSet* TDBGrid::DataSet() const
{
    QAbstractItemModel* m = m_proxy->Fonte();
    return m ? static_cast<TDataSet*>(m->property("TDataSet").value<void*>()) : nullptr;
}

bool TDBGrid::EditorMode() const
{
    return Editor() != nullptr;
}

void TDBGrid::EditorMode(bool v)
{
    auto* vista = static_cast<QTableView*>(Widget());
    if (v == EditorMode())
        return;
    if (v) {
        // Without a current cell the first row is edited. On an empty grid the index is invalid
        // and nothing opens.
        const QModelIndex i = vista->currentIndex().isValid() ? vista->currentIndex() : m_proxy->index(0, SelectedIndex());
        if (i.isValid())
            vista->edit(i);
    } else if (QWidget* e = Editor()) {
        auto* d = static_cast<Delegado*>(vista->itemDelegate());
        // Committing comes first; closing first would lose the typed value.
        emit d->commitData(e);
        emit d->closeEditor(e, QAbstractItemDelegate::NoHint);
    }
}

bool TDBGrid::TeclaPropriaVcl(Word vk)
{
    // Esc outside the cell editor drops the pending edit of a dataset model's record.
    QAbstractItemModel* m = m_proxy->Fonte();
    // Stays false when the source has no such method or an editor is open, in which case Esc
    // belongs to the editor.
    bool cancelou = false;
    if (vk == VK_ESCAPE && !Editor() && m && m->metaObject()->indexOfMethod("CancelarEdicao()") >= 0)
        QMetaObject::invokeMethod(m, "CancelarEdicao", Q_RETURN_ARG(bool, cancelou));
    return cancelou;
}

// The cast relies on the view keeping the delegate that the constructor gave it.
QWidget* TDBGrid::Editor() const
{
    return static_cast<Delegado*>(static_cast<QTableView*>(Widget())->itemDelegate())->Editor();
}

// Has an effect only with an OnDrawColumnCell handler, since only that path reads it.
void TDBGrid::DefaultDrawing(bool v)
{
    m_desenhoPadrao = v;
    Aparencia();
}

// Made on first use and at least 1 by 1, so that a grid without size still has a bitmap to draw
// on.
TCanvas& TDBGrid::Canvas()
{
    if (!m_tela) {
        m_tela = std::make_unique<TBitmap>();
        m_tela->SetSize(std::max(1, Width()), std::max(1, Height()));
    }
    return m_tela->Canvas();
}

// Uses the canvas's current font and brush, so a handler can change them and then call this to
// draw the cell its own way.
void TDBGrid::DefaultDrawColumnCell(const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState)
{
    TCanvas& tela = Canvas();
    tela.FillRect(Rect);
    const int row = m_linhaDesenhada >= 0 ? m_linhaDesenhada : Row();
    const QString texto = m_proxy->data(m_proxy->index(row, DataCol), Qt::DisplayRole).toString();
    if (texto.isEmpty())
        return;
    const QFontMetrics fm(QFonteDe(tela.Font()));
    const int largura = Rect.Right - Rect.Left - 4;
    const QString visto = fm.elidedText(texto, Qt::ElideRight, std::max(0, largura));
    const int w = fm.horizontalAdvance(visto);
    const TAlignment a = Column ? Column->Alignment() : taLeftJustify;
    // In a rectangle from 0 to 100 with text 30 wide, x is 68 at the right, 35 in the centre and 2
    // at the left; the 2 pixels are the margin the plain paint leaves.
    const int x = a == taRightJustify ? Rect.Right - 2 - w : a == taCenter ? Rect.Left + (Rect.Right - Rect.Left - w) / 2 : Rect.Left + 2;
    // Text taller than the cell starts at its top rather than above it: height 18 with a font of
    // 14 starts 2 down, with a font of 20 at 0.
    const int y = Rect.Top + std::max(0, (Rect.Bottom - Rect.Top - fm.height()) / 2);
    tela.TextOut(x, y, SS(visto));
}

// The reset clears the view's current cell, so the position is read before it and set again after.
// Row() gives 0 when no cell was current, so a grid with rows ends with its first row chosen.
void TDBGrid::Estrutura()
{
    const int linha = Row(), coluna = SelectedIndex();
    m_proxy->Reiniciar();
    Aparencia();
    if (linha >= 0)
        static_cast<QTableView*>(Widget())->setCurrentIndex(m_proxy->index(linha, std::max(0, coluna)));
}

// Column i of the view is column i of the list, as the map keeps their order. Without a source the
// view has no columns to set, so Modelo runs this again once there is one.
void TDBGrid::Aparencia()
{
    auto* v = static_cast<QTableView*>(Widget());
    for (int i = 0; i < m_colunas.Count(); ++i) {
        v->setColumnHidden(i, !m_colunas[i]->Visible());
        v->setColumnWidth(i, m_colunas[i]->Width());
    }
    v->viewport()->update();
    v->horizontalHeader()->viewport()->update();
}

void TDBGrid::Options(TDBGridOptions o)
{
    m_opcoes = o;
    auto* v = static_cast<QTableView*>(Widget());
    v->horizontalHeader()->setVisible(o & dgTitles);
    v->verticalHeader()->setVisible(o & dgIndicator);
    // The view has one switch for all lines, so either option alone draws both kinds.
    v->setShowGrid(o & (dgColLines | dgRowLines));
    v->setSelectionBehavior(o & dgRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    v->setSelectionMode(o & dgMultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // Only decides which gestures open an editor; the model's flags refuse editing as well. It
    // depends on m_soLeitura, so ReadOnly runs Options again.
    v->setEditTriggers((o & dgEditing) && !m_soLeitura
                           ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}

bool TDBGrid::TabNasCelulas() const { return static_cast<QTableView*>(Widget())->tabKeyNavigation(); }

void TDBGrid::TabNasCelulas(bool v) { static_cast<QTableView*>(Widget())->setTabKeyNavigation(v); }

void TDBGrid::ReadOnly(bool v)
{
    m_soLeitura = v;
    Options(m_opcoes);
}

// Without a current cell a grid with rows reports 0, so -1 means an empty grid.
int TDBGrid::Row() const
{
    const QModelIndex i = static_cast<QTableView*>(Widget())->currentIndex();
    if (i.isValid())
        return i.row();
    return RowCount() > 0 ? 0 : -1;
}

// Rows out of range are ignored. A valid one goes through the view's current index, so handlers
// and a dataset model react as to a move by the user.
void TDBGrid::Row(int r)
{
    if (r < 0 || r >= RowCount())
        return;
    static_cast<QTableView*>(Widget())->setCurrentIndex(m_proxy->index(r, std::max(0, SelectedIndex())));
}

int TDBGrid::RowCount() const { return m_proxy->rowCount(); }

int TDBGrid::SelectedIndex() const
{
    const QModelIndex i = static_cast<QTableView*>(Widget())->currentIndex();
    return i.isValid() ? i.column() : 0;
}

void TDBGrid::SelectedIndex(int c)
{
    if (c < 0 || c >= m_proxy->columnCount() || RowCount() == 0)
        return;
    static_cast<QTableView*>(Widget())->setCurrentIndex(m_proxy->index(std::max(0, Row()), c));
}

// Null when no columns are declared, even though source columns are shown and one is current.
TColumn* TDBGrid::SelectedColumn() const
{
    const int i = SelectedIndex();
    return i < m_colunas.Count() ? m_colunas[i] : nullptr;
}

// Gives the text as shown; a position outside the grid or a column without a field gives an empty
// string.
std::string TDBGrid::Celula(int row, int coluna) const
{
    return SS(m_proxy->data(m_proxy->index(row, coluna), Qt::DisplayRole).toString());
}

// The view gives viewport coordinates; adding the viewport's offset accounts for headers and
// frame. With the viewport at (20, 24), a 100 by 18 cell at (0, 18) gives {20, 42, 120, 60}.
TRect TDBGrid::CellRect(int coluna, int row) const
{
    auto* v = static_cast<QTableView*>(Widget());
    const QRect r = v->visualRect(m_proxy->index(row, coluna));
    const QPoint o = v->viewport()->mapTo(v, QPoint(0, 0));
    return {r.left() + o.x(), r.top() + o.y(), r.left() + o.x() + r.width(), r.top() + o.y() + r.height()};
}

int TDBGrid::DefaultRowHeight() const { return static_cast<QTableView*>(Widget())->verticalHeader()->defaultSectionSize(); }
void TDBGrid::DefaultRowHeight(int h) { static_cast<QTableView*>(Widget())->verticalHeader()->setDefaultSectionSize(h); }

int TDBGrid::ColunaDoModelo(int coluna) const { return m_proxy->Origem(coluna); }

void TDBGrid::FixedColor(TColor c)
{
    m_corFixa = c;
    AplicarTitulos();
}

void TDBGrid::DrawingStyle(TGridDrawingStyle e)
{
    m_estiloDesenho = e;
    AplicarTitulos();
}

void TDBGrid::AplicarTitulos()
{
    QHeaderView* h = static_cast<QTableView*>(Widget())->horizontalHeader();
    // The font applies in both looks, but its colour only in the classic one, where the style
    // sheet carries it. The empty sheet takes back a classic look set earlier.
    h->setFont(QFonteDe(m_fonteTitulo));
    // The themed styles keep the toolkit's own header look; the classic one paints the fixed colour.
    if (m_estiloDesenho == gdsClassic)
        h->setStyleSheet(QString("QHeaderView::section { background-color: %1; color: %2; }")
                             .arg(QCor(m_corFixa).name(), QCor(m_fonteTitulo.Color()).name()));
    else
        h->setStyleSheet(QString());
}

#include "Grids.moc"
