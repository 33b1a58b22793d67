// QRControles.cpp
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/relatorios/QuickRep.h"
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace {

// The lines of a text (\r\n, \n or \r), each word-wrapped to the width when asked.
std::vector<std::string> Linhas(const std::string& texto, bool quebrar, double largura, const QFontMetricsF& m)
{
    std::vector<std::string> saida;
    const QStringList partes = QString::fromStdString(texto).split(QRegularExpression("\r\n|\n|\r"));
    for (const QString& linha : partes) {
        if (!quebrar || m.horizontalAdvance(linha) <= largura) {
            saida.push_back(linha.toStdString());
            continue;
        }
        QString atual;
        for (const QString& palavra : linha.split(' ')) {
            const QString tentativa = atual.isEmpty() ? palavra : atual + ' ' + palavra;
            if (!atual.isEmpty() && m.horizontalAdvance(tentativa) > largura) {
                saida.push_back(atual.toStdString());
                atual = palavra;
            } else
                atual = tentativa;
        }
        saida.push_back(atual.toStdString());
    }
    // A text that ends in a line break has no empty line after it.
    if (saida.size() > 1 && saida.back().empty())
        saida.pop_back();
    return saida;
}

} // namespace

// TQRPrintable ------------------------------------------------------------------------------------------

TQRPrintable::TQRPrintable(TComponent* AOwner) : TComponent(AOwner)
{
    m_fonte.Name("Arial");
    m_fonte.Size(10);
    m_fonte.Color(clBlack);
}

TQRPrintable::~TQRPrintable()
{
    Parent(nullptr);
}

void TQRPrintable::Parent(TQRCustomBand* banda)
{
    QR_TrocarPai(m_banda, banda, this);
}

TQuickRep* TQRPrintable::ParentReport() const
{
    return m_banda ? m_banda->Parent() : nullptr;
}

void TQRPrintable::Fundo(std::vector<TQRItem>& itens, const QRectF& area) const
{
    if (m_transparente || ColorToRGB(m_cor) == clWhite)
        return;
    TQRItem item;
    item.Tipo = qiRetangulo;
    item.Area = area;
    item.Fundo = m_cor;
    item.Caneta = m_cor;
    itens.push_back(item);
}

// Text controls ------------------------------------------------------------------------------------------

TQRCustomLabel::TQRCustomLabel(TComponent* AOwner) : TQRPrintable(AOwner) {}

std::string TQRCustomLabel::TextoImpresso()
{
    std::string valor = Valor();
    if (OnPrint)
        OnPrint(this, valor);
    return valor;
}

double TQRCustomLabel::Imprimir(std::vector<TQRItem>& itens)
{
    const TFont& f = Font();
    // One font and its metrics for every line and word measured.
    const QFontMetricsF metricas(QR_Fonte(f.Name(), f.Size(), f.Style()));
    const std::vector<std::string> linhas = Linhas(TextoImpresso(), WordWrap() && !AutoSize(), Width(), metricas);
    const double alturaLinha = metricas.height();
    double largura = Width();
    if (AutoSize() && !WordWrap())
        for (const std::string& l : linhas)
            largura = std::max(largura, metricas.horizontalAdvance(QString::fromStdString(l)));
    // Without AutoStretch the lines end at the control's height; the first line always prints.
    size_t n = linhas.size();
    if (!AutoStretch())
        n = std::min(n, std::max<size_t>(1, size_t(Height() / alturaLinha)));
    const double altura = std::max<double>(Height(), AutoStretch() ? double(n) * alturaLinha : 0.0);
    Fundo(itens, QRectF(Left(), Top(), largura, altura));
    for (size_t k = 0; k < n; ++k) {
        TQRItem item;
        item.Tipo = qiTexto;
        item.Area = QRectF(Left(), Top() + double(k) * alturaLinha, largura, alturaLinha);
        item.Texto = linhas[k];
        item.Fonte = f.Name();
        item.Tamanho = f.Size();
        item.Estilo = f.Style();
        item.Cor = f.Color();
        item.Alinhamento = Alignment();
        itens.push_back(item);
    }
    return Top() + altura;
}

TQRLabel::TQRLabel(TComponent* AOwner) : TQRCustomLabel(AOwner) {}

TQRDBText::TQRDBText(TComponent* AOwner) : TQRCustomLabel(AOwner) {}

std::string TQRDBText::Valor() const
{
    if (!m_dados || !m_dados->Active() || (m_dados->Eof() && m_dados->Bof()))
        return "";
    return m_dados->FieldByName(m_campo).DisplayText();
}

TQRExpr::TQRExpr(TComponent* AOwner) : TQRCustomLabel(AOwner) {}

std::string TQRExpr::Valor() const
{
    const QString e = QString::fromStdString(m_expressao).trimmed();
    if (e.size() >= 2 && e.startsWith('\'') && e.endsWith('\''))
        return e.mid(1, e.size() - 2).replace("''", "'").toStdString();
    TQuickRep* r = ParentReport();
    TDataSet* d = r ? r->DataSet() : nullptr;
    if (d && d->Active() && !(d->Eof() && d->Bof()))
        if (TField* campo = d->FindField(e.toStdString()))
            return campo->DisplayText();
    return "";
}

TQRMemo::TQRMemo(TComponent* AOwner) : TQRCustomLabel(AOwner)
{
    AutoSize(false);
    WordWrap(true);
}

std::string TQRMemo::Valor() const
{
    return m_linhas.Text();
}

// Images and shapes ----------------------------------------------------------------------------------------

TQRImage::TQRImage(TComponent* AOwner) : TQRPrintable(AOwner)
{
    Transparent(true);
}

double TQRImage::Imprimir(std::vector<TQRItem>& itens)
{
    const QRectF area(Left(), Top(), Width(), Height());
    Fundo(itens, area);
    if (m_figura.Empty())
        return area.bottom();
    TQRItem item;
    item.Tipo = qiImagem;
    if (m_esticar) {
        item.Area = area;
        item.Imagem = m_figura.Graphic();
    } else {
        // At its own size, one pixel a unit, cut at the control's edges.
        const int w = std::min(m_figura.Width(), Width()), h = std::min(m_figura.Height(), Height());
        const double x = m_centro ? Left() + (Width() - w) / 2.0 : Left();
        const double y = m_centro ? Top() + (Height() - h) / 2.0 : Top();
        item.Area = QRectF(x, y, w, h);
        item.Imagem = m_figura.Graphic().copy(0, 0, w, h);
    }
    itens.push_back(item);
    return area.bottom();
}

TQRShape::TQRShape(TComponent* AOwner) : TQRPrintable(AOwner)
{
    Transparent(true);
}

double TQRShape::Imprimir(std::vector<TQRItem>& itens)
{
    const double l = Left(), t = Top(), w = Width(), h = Height();
    auto linha = [&](double x1, double y1, double x2, double y2) {
        TQRItem item;
        item.Tipo = qiLinha;
        item.Area = QRectF(QPointF(x1, y1), QPointF(x2, y2));
        item.Caneta = m_caneta.Color();
        item.LarguraCaneta = m_caneta.Width();
        itens.push_back(item);
    };
    if (m_caneta.Style() == psClear && m_pincel.Style() == bsClear)
        return t + h;
    switch (m_forma) {
    case qrsRectangle:
    case qrsCircle: {
        TQRItem item;
        item.Tipo = m_forma == qrsRectangle ? qiRetangulo : qiElipse;
        item.Area = QRectF(l, t, w, h);
        item.Fundo = m_pincel.Style() == bsClear ? clNone : m_pincel.Color();
        item.Caneta = m_caneta.Style() == psClear ? item.Fundo : m_caneta.Color();
        item.LarguraCaneta = m_caneta.Width();
        itens.push_back(item);
        break;
    }
    case qrsHorLine:
        linha(l, t + h / 2, l + w, t + h / 2);
        break;
    case qrsVertLine:
        linha(l + w / 2, t, l + w / 2, t + h);
        break;
    case qrsTopAndBottom:
        linha(l, t, l + w, t);
        linha(l, t + h, l + w, t + h);
        break;
    case qrsRightAndLeft:
        linha(l, t, l, t + h);
        linha(l + w, t, l + w, t + h);
        break;
    }
    return t + h;
}
