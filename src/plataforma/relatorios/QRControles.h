// QRControles.h - the controls of a report band: labels, data texts, expressions, memos, images and shapes.
//
// Geometry is in report units (96 to the inch) inside the band. A control prints itself as drawing items of
// the page model (QRPagina.h); a disabled control prints nothing.
#pragma once
#include "plataforma/relatorios/QRPagina.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/Graphics.h"
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

class TDataSet;
class TQRCustomBand;
class TQuickRep;

// The controls of a band, the bands of a report: in the order they were attached, each once.
template <class T>
class TQRFilhos {
public:
    int Count() const { return int(m_itens.size()); }
    T* operator[](int i) const { return m_itens.at(size_t(i)); }
    std::vector<T*> Copia() const { return m_itens; }
    void Inserir(T* c)
    {
        if (std::find(m_itens.begin(), m_itens.end(), c) == m_itens.end())
            m_itens.push_back(c);
    }
    void Remover(T* c) { m_itens.erase(std::remove(m_itens.begin(), m_itens.end(), c), m_itens.end()); }

private:
    std::vector<T*> m_itens;
};

// Moves filho from the list of its parent atual to that of novo (either may be none).
template <class Pai, class Filho>
void QR_TrocarPai(Pai*& atual, Pai* novo, Filho* filho)
{
    if (novo == atual)
        return;
    if (atual)
        atual->Remover(filho);
    atual = novo;
    if (atual)
        atual->Inserir(filho);
}

// The value about to print; the handler may change it.
using TQRLabelOnPrintEvent = std::function<void(TObject* Sender, std::string& Value)>;

class TQRPrintable : public TComponent {
public:
    ~TQRPrintable() override;

    TQRCustomBand* Parent() const { return m_banda; }
    void Parent(TQRCustomBand* banda);
    // The report of the band, nullptr when the control has no band or the band no report.
    TQuickRep* ParentReport() const;

    int Left() const { return m_left; }
    void Left(int v) { m_left = v; }
    int Top() const { return m_top; }
    void Top(int v) { m_top = v; }
    int Width() const { return m_width; }
    void Width(int v) { m_width = v; }
    int Height() const { return m_height; }
    void Height(int v) { m_height = v; }
    void SetBounds(int l, int t, int w, int h) { m_left = l; m_top = t; m_width = w; m_height = h; }
    bool Enabled() const { return m_enabled; }
    void Enabled(bool v) { m_enabled = v; }
    TFont& Font() { return m_fonte; }
    const TFont& Font() const { return m_fonte; }
    TColor Color() const { return m_cor; }
    void Color(TColor c) { m_cor = c; }
    bool Transparent() const { return m_transparente; }
    void Transparent(bool v) { m_transparente = v; }

    // Layer side: the items of the control, in band coordinates, appended to itens; the return is the bottom
    // the control reaches (more than Top + Height when it stretched).
    virtual double Imprimir(std::vector<TQRItem>& itens) = 0;

protected:
    explicit TQRPrintable(TComponent* AOwner);
    // A background item for the area when the control paints one.
    void Fundo(std::vector<TQRItem>& itens, const QRectF& area) const;

private:
    TQRCustomBand* m_banda = nullptr;
    int m_left = 0, m_top = 0, m_width = 65, m_height = 17;
    bool m_enabled = true;
    bool m_transparente = false;
    TColor m_cor = clWhite;
    TFont m_fonte;
};

// Text controls: one or more lines, cut at the control's height unless AutoStretch lets it grow.
class TQRCustomLabel : public TQRPrintable {
public:
    TAlignment Alignment() const { return m_alinhamento; }
    void Alignment(TAlignment a) { m_alinhamento = a; }
    // Width follows the text (on for labels and data texts).
    bool AutoSize() const { return m_autoTamanho; }
    void AutoSize(bool v) { m_autoTamanho = v; }
    // The height grows with the lines; the band grows with it.
    bool AutoStretch() const { return m_esticar; }
    void AutoStretch(bool v) { m_esticar = v; }
    bool WordWrap() const { return m_quebra; }
    void WordWrap(bool v) { m_quebra = v; }

    TQRLabelOnPrintEvent OnPrint;

    // The text as it would print now, OnPrint applied.
    std::string TextoImpresso();
    double Imprimir(std::vector<TQRItem>& itens) override;

protected:
    explicit TQRCustomLabel(TComponent* AOwner);
    // The value before OnPrint.
    virtual std::string Valor() const = 0;

private:
    TAlignment m_alinhamento = taLeftJustify;
    bool m_autoTamanho = true, m_esticar = false, m_quebra = false;
};

class TQRLabel : public TQRCustomLabel {
public:
    explicit TQRLabel(TComponent* AOwner);
    std::string Caption() const { return m_caption; }
    void Caption(const std::string& s) { m_caption = s; }

protected:
    std::string Valor() const override { return m_caption; }

private:
    std::string m_caption;
};

// A field of a dataset; empty while the dataset is closed or has no current row.
class TQRDBText : public TQRCustomLabel {
public:
    explicit TQRDBText(TComponent* AOwner);
    TDataSet* DataSet() const { return m_dados; }
    void DataSet(TDataSet* d) { m_dados = d; }
    std::string DataField() const { return m_campo; }
    void DataField(const std::string& s) { m_campo = s; }

protected:
    std::string Valor() const override;

private:
    TDataSet* m_dados = nullptr;
    std::string m_campo;
};

// An expression over the report's data. Understood so far: a quoted text ('Total') and the name of a field of
// the report's dataset; any other expression prints as its OnPrint handler sets it (empty without one).
class TQRExpr : public TQRCustomLabel {
public:
    explicit TQRExpr(TComponent* AOwner);
    std::string Expression() const { return m_expressao; }
    void Expression(const std::string& s) { m_expressao = s; }

protected:
    std::string Valor() const override;

private:
    std::string m_expressao;
};

// Lines of text; word-wrapped by default and never sized to the text.
class TQRMemo : public TQRCustomLabel {
public:
    explicit TQRMemo(TComponent* AOwner);
    TStrings& Lines() { return m_linhas; }
    const TStrings& Lines() const { return m_linhas; }

protected:
    std::string Valor() const override;

private:
    TStrings m_linhas;
};

class TQRImage : public TQRPrintable {
public:
    explicit TQRImage(TComponent* AOwner);
    TPicture& Picture() { return m_figura; }
    // Fills the control (off: the picture at its own size, cut at the control's edges).
    bool Stretch() const { return m_esticar; }
    void Stretch(bool v) { m_esticar = v; }
    bool Center() const { return m_centro; }
    void Center(bool v) { m_centro = v; }
    double Imprimir(std::vector<TQRItem>& itens) override;

private:
    TPicture m_figura;
    bool m_esticar = false, m_centro = false;
};

enum TQRShapeType { qrsRectangle, qrsCircle, qrsHorLine, qrsVertLine, qrsTopAndBottom, qrsRightAndLeft };

class TQRShape : public TQRPrintable {
public:
    explicit TQRShape(TComponent* AOwner);
    TQRShapeType Shape() const { return m_forma; }
    void Shape(TQRShapeType s) { m_forma = s; }
    TPen& Pen() { return m_caneta; }
    TBrush& Brush() { return m_pincel; }
    double Imprimir(std::vector<TQRItem>& itens) override;

private:
    TQRShapeType m_forma = qrsRectangle;
    TPen m_caneta;
    TBrush m_pincel;
};
