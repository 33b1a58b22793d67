// uRelatFechaCaixa.cpp
#include "relatorios/uRelatFechaCaixa.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uSessao.h"

namespace relatorios {

TRelatFechaCaixa* RelatFechaCaixa = nullptr;

namespace {

constexpr TColor cCorLinhaAlternada = TColor(0xF3F3F3);

TQRCustomBand* Banda(TQuickRep* r, TQRBandType tipo, int altura)
{
    auto* b = new TQRBand(r, tipo);
    b->Height(altura);
    return b;
}

TQRGroup* Grupo(TQuickRep* r, const char* expressao, int altura)
{
    auto* g = new TQRGroup(r);
    g->Expression(expressao);
    g->Height(altura);
    return g;
}

// Detail rows alternate grey and white, from grey again after every page and group header.
void LinhasAlternadas(TQRCustomBand* pDetalhe, const std::vector<TQRCustomBand*>& pReinicios)
{
    pDetalhe->Color(clWhite);
    for (TQRCustomBand* b : pReinicios) {
        auto antes = b->BeforePrint;
        b->BeforePrint = [pDetalhe, antes](TQRCustomBand* s, bool& imprimir) {
            pDetalhe->Color(clWhite);
            if (antes)
                antes(s, imprimir);
        };
    }
    auto antes = pDetalhe->BeforePrint;
    pDetalhe->BeforePrint = [antes](TQRCustomBand* s, bool& imprimir) {
        s->Color(s->Color() == clWhite ? cCorLinhaAlternada : clWhite);
        if (antes)
            antes(s, imprimir);
    };
}

std::string Campo(TDataSet& d, const char* campo) { return Trim(d.FieldByName(campo).AsString()); }

} // namespace

TRelatFechaCaixa::TRelatFechaCaixa(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatFechaCaixa");
    QFechaCaixa.Name("QFechaCaixa");
    QFechaCaixa_resumido.Name("QFechaCaixa_resumido");
    CriarDetalhado();
    CriarResumido();
}

TRelatFechaCaixa::~TRelatFechaCaixa()
{
    if (RelatFechaCaixa == this)
        RelatFechaCaixa = nullptr;
}

std::string TRelatFechaCaixa::Valor(Currency pValor)
{
    return "R$ " + core::FormataCurrCasas(2, pValor, true);
}

TQRLabel* TRelatFechaCaixa::Cabecalho(TQuickRep* r, TQRCustomBand* b)
{
    auto* empresa = core::QuickRep_Rotulo(r, b, 0, 0, "", 540);
    empresa->OnPrint = [](TObject*, std::string& v) { v = shell::vEmpresa; };
    auto* folha = core::QuickRep_Rotulo(r, b, 560, 0, "Folha: ", 158);
    folha->OnPrint = [r](TObject*, std::string& v) { v = "Folha: " + std::to_string(r->PageCount()); };
    auto* data = core::QuickRep_Rotulo(r, b, 560, 18, "Data: ", 158);
    data->OnPrint = [](TObject*, std::string& v) { v = "Data: " + core::Data_Texto(Now()); };
    auto* hora = core::QuickRep_Rotulo(r, b, 560, 36, "Hora: ", 158);
    hora->OnPrint = [](TObject*, std::string& v) { v = "Hora: " + core::Data_TextoComHora(Now()).substr(11); };
    auto* titulo = core::QuickRep_Rotulo(r, b, 0, 26, "", 540);
    titulo->Font().Style(fsBold);
    return titulo;
}

void TRelatFechaCaixa::CriarDetalhado()
{
    QRFechaCaixa = new TQuickRep(this);
    QRFechaCaixa->Name("QRFechaCaixa");
    QRFechaCaixa->ReportTitle("Caixa do período");
    QRFechaCaixa->DataSet(&QFechaCaixa);
    TQuickRep* r = QRFechaCaixa;
    TQRCustomBand* cabecalho = Banda(r, rbPageHeader, 56);
    TQRCustomBand* colunas = Banda(r, rbColumnHeader, 22);
    TQRGroup* tipo = Grupo(r, "TIPO_NOME", 24);
    TQRGroup* cliente = Grupo(r, "CODCLIE", 2);
    TQRCustomBand* detalhe = Banda(r, rbDetail, 18);
    TQRCustomBand* rodapeCliente = Banda(r, rbGroupFooter, 22);
    cliente->FooterBand(rodapeCliente);
    TQRCustomBand* resumo = Banda(r, rbSummary, 48);

    TQRLabel* titulo = Cabecalho(r, cabecalho);
    titulo->OnPrint = [this](TObject*, std::string& v) { v = FechaCaixa_Titulo(vDataIni, vDataFin, false); };
    const struct {
        int x, largura;
        const char *titulo, *campo;
        TAlignment alinhamento;
    } cols[] = {{0, 180, "Cliente", "NOME", taLeftJustify},       {182, 88, "Pedido", "PEDIDO", taLeftJustify},
                {272, 34, "Parc.", "PARCELA", taLeftJustify},     {308, 104, "Tipo", "DESCRICAO", taLeftJustify},
                {414, 52, "Doc.", "DOCUMENTO", taLeftJustify},    {468, 80, "Data", "DATA", taLeftJustify},
                {550, 80, "Vencto", "DTA_VENCI", taLeftJustify},  {632, 86, "valor", "VL_DEVI", taRightJustify}};
    for (const auto& c : cols) {
        core::QuickRep_Rotulo(r, colunas, c.x, 2, c.titulo, c.largura, c.alinhamento);
        TQRDBText* t = core::QuickRep_Campo(r, detalhe, &QFechaCaixa, c.x, c.largura, c.campo, c.alinhamento);
        // A long name is cut at its column.
        t->AutoSize(false);
        if (std::string(c.campo) == "VL_DEVI")
            t->OnPrint = [this](TObject*, std::string& v) {
                v = core::FormataCurrCasas(2, QFechaCaixa.FieldByName("VL_DEVI").AsCurrency(), true);
            };
    }
    auto* nomeTipo = core::QuickRep_Rotulo(r, tipo, 0, 4, "Tipo de operação:", 500);
    nomeTipo->Font().Style(fsBold);
    nomeTipo->OnPrint = [this](TObject*, std::string& v) {
        v = "Tipo de operação: " + Campo(QFechaCaixa, "TIPO_NOME");
    };
    cliente->BeforePrint = [this](TQRCustomBand*, bool&) { vSubTotalCliente = Currency(); };
    detalhe->BeforePrint = [this](TQRCustomBand*, bool&) {
        const Currency v = QFechaCaixa.FieldByName("VL_DEVI").AsCurrency();
        vSubTotalCliente += v;
        vTotalGeral += v;
    };
    core::QuickRep_Rotulo(r, rodapeCliente, 500, 2, "Sub-Total:", 100);
    auto* subTotal = core::QuickRep_Rotulo(r, rodapeCliente, 600, 2, "", 118, taRightJustify);
    subTotal->OnPrint = [this](TObject*, std::string& v) { v = Valor(vSubTotalCliente); };
    core::QuickRep_Rotulo(r, resumo, 500, 6, "Total geral:", 100);
    auto* total = core::QuickRep_Rotulo(r, resumo, 600, 6, "", 118, taRightJustify);
    total->OnPrint = [this](TObject*, std::string& v) { v = Valor(vTotalGeral); };
    auto* operador = core::QuickRep_Rotulo(r, resumo, 0, 28, "Operador: ", 400);
    operador->OnPrint = [](TObject*, std::string& v) { v = "Operador: " + shell::vNomeUsr; };
    LinhasAlternadas(detalhe, {cabecalho, tipo, cliente});
    r->BeforePrint = [this](TQuickRep*, bool&) { vTotalGeral = vSubTotalCliente = Currency(); };
}

void TRelatFechaCaixa::CriarResumido()
{
    QRFechaCaixa_resumido = new TQuickRep(this);
    QRFechaCaixa_resumido->Name("QRFechaCaixa_resumido");
    QRFechaCaixa_resumido->ReportTitle("Caixa do período (Resumido)");
    QRFechaCaixa_resumido->DataSet(&QFechaCaixa_resumido);
    TQuickRep* r = QRFechaCaixa_resumido;
    TQRCustomBand* cabecalho = Banda(r, rbPageHeader, 56);
    TQRCustomBand* colunas = Banda(r, rbColumnHeader, 22);
    TQRGroup* tipo = Grupo(r, "TIPO_NOME", 24);
    TQRGroup* operador = Grupo(r, "NOME_OPERADOR", 22);
    TQRCustomBand* detalhe = Banda(r, rbDetail, 18);
    TQRCustomBand* rodapeOperador = Banda(r, rbGroupFooter, 22);
    TQRCustomBand* rodapeTipo = Banda(r, rbGroupFooter, 22);
    operador->FooterBand(rodapeOperador);
    tipo->FooterBand(rodapeTipo);
    TQRCustomBand* resumo = Banda(r, rbSummary, 48);

    TQRLabel* titulo = Cabecalho(r, cabecalho);
    titulo->OnPrint = [this](TObject*, std::string& v) { v = FechaCaixa_Titulo(vDataIni, vDataFin, true); };
    const struct {
        int x, largura;
        const char *titulo, *campo;
        TAlignment alinhamento;
    } cols[] = {{0, 100, "Pedido", "PEDIDO", taLeftJustify},
                {104, 70, "Qt. Parc.", "QT_PARC", taRightJustify},
                {190, 80, "Data", "DATA", taLeftJustify},
                {276, 200, "Tipo de documento", "DESCRICAO", taLeftJustify},
                {600, 118, "valor", "VL_DEVI", taRightJustify}};
    for (const auto& c : cols) {
        core::QuickRep_Rotulo(r, colunas, c.x, 2, c.titulo, c.largura, c.alinhamento);
        TQRDBText* t =
            core::QuickRep_Campo(r, detalhe, &QFechaCaixa_resumido, c.x, c.largura, c.campo, c.alinhamento);
        t->AutoSize(false);
        if (std::string(c.campo) == "VL_DEVI")
            t->OnPrint = [this](TObject*, std::string& v) {
                v = core::FormataCurrCasas(2, QFechaCaixa_resumido.FieldByName("VL_DEVI").AsCurrency(), true);
            };
    }
    auto* nomeTipo = core::QuickRep_Rotulo(r, tipo, 0, 4, "Tipo de operação:", 500);
    nomeTipo->Font().Style(fsBold);
    nomeTipo->OnPrint = [this](TObject*, std::string& v) {
        v = "Tipo de operação: " + Campo(QFechaCaixa_resumido, "TIPO_NOME");
    };
    auto* nomeOperador = core::QuickRep_Rotulo(r, operador, 20, 2, "Operador:", 500);
    nomeOperador->OnPrint = [this](TObject*, std::string& v) {
        v = "Operador: " + Campo(QFechaCaixa_resumido, "NOME_OPERADOR");
    };
    tipo->BeforePrint = [this](TQRCustomBand*, bool&) { vSubTotalTipo = Currency(); };
    operador->BeforePrint = [this](TQRCustomBand*, bool&) { vSubTotalOperador = Currency(); };
    detalhe->BeforePrint = [this](TQRCustomBand*, bool&) {
        const Currency v = QFechaCaixa_resumido.FieldByName("VL_DEVI").AsCurrency();
        vSubTotalOperador += v;
        vSubTotalTipo += v;
        vTotalGeral += v;
    };
    for (auto [banda, soma] : {std::pair{rodapeOperador, &vSubTotalOperador}, std::pair{rodapeTipo, &vSubTotalTipo}}) {
        core::QuickRep_Rotulo(r, banda, 500, 2, "Sub-Total:", 100);
        auto* l = core::QuickRep_Rotulo(r, banda, 600, 2, "", 118, taRightJustify);
        l->OnPrint = [soma](TObject*, std::string& v) { v = Valor(*soma); };
    }
    core::QuickRep_Rotulo(r, resumo, 500, 6, "Total geral:", 100);
    auto* total = core::QuickRep_Rotulo(r, resumo, 600, 6, "", 118, taRightJustify);
    total->OnPrint = [this](TObject*, std::string& v) { v = Valor(vTotalGeral); };
    auto* usuario = core::QuickRep_Rotulo(r, resumo, 0, 28, "Operador: ", 400);
    usuario->OnPrint = [](TObject*, std::string& v) { v = "Operador: " + shell::vNomeUsr; };
    LinhasAlternadas(detalhe, {cabecalho, tipo, operador});
    r->BeforePrint = [this](TQuickRep*, bool&) { vTotalGeral = vSubTotalTipo = vSubTotalOperador = Currency(); };
}

bool TRelatFechaCaixa::Abrir(TIBCConnection& pConexao, const TFechaCaixaEscolha& pEscolha)
{
    vDataIni = pEscolha.DataIni;
    vDataFin = pEscolha.DataFin;
    vResumido = pEscolha.Resumido;
    TIBCQuery& q = vResumido ? QFechaCaixa_resumido : QFechaCaixa;
    q.Close();
    q.Connection(&pConexao);
    core::TSqlParametros p;
    const std::string sql = FechaCaixa_Sql(pEscolha, p);
    if (!core::Sql_Abrir(q, sql, p, true))
        return false;
    q.First();
    return !q.IsEmpty();
}

void TRelatFechaCaixa::Visualizar()
{
    core::QuickRep_VisualizarModal(Relatorio());
}

} // namespace relatorios
