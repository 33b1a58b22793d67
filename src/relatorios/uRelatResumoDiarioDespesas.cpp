// uRelatResumoDiarioDespesas.cpp
#include "relatorios/uRelatResumoDiarioDespesas.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaRelatorios.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "relatorios/LayoutRelatorio.h"
#include "shell/uDMMaster.h"

namespace relatorios {

namespace {

constexpr int kFonteDespesas = 7;

TQRLabel* RotuloDespesa(TComponent* dono, TQRCustomBand* b, int x, int y, const std::string& texto, int largura = 0,
                        TAlignment alinhamento = taLeftJustify, bool negrito = true)
{
    return Relatorio_Rotulo(dono, b, x, y, texto, largura, alinhamento, kFonteDespesas, negrito);
}

} // namespace

TRelatResumoDiarioDespesas::TRelatResumoDiarioDespesas(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatResumoDiarioDespesas");
    QryResumoDiarioDespesa.Name("QryResumoDiarioDespesa");
    if (shell::DMMaster)
        QryResumoDiarioDespesa.Connection(&shell::DMMaster->IBServer);
    QryResumoDiarioDespesa.Close();

    TDataSet* ds = &QryResumoDiarioDespesa;
    QuickRep1 = new TQuickRep(this);
    QuickRep1->Name("QuickRep1");
    QuickRep1->ReportTitle("RESUMO DE DESPESAS");
    QuickRep1->DataSet(ds);

    PageHeaderBand1 = Relatorio_Banda(QuickRep1, rbPageHeader, 36);
    RotuloDespesa(this, PageHeaderBand1, 0, 2, "", 0, taLeftJustify, false)->OnPrint = [](TObject*, std::string& v) {
        v = estado::empresa.vEmpresa;
    };
    RotuloDespesa(this, PageHeaderBand1, 560, 2, "", 150, taRightJustify, false)->OnPrint = [](TObject*, std::string& v) {
        v = "Data: " + core::Data_Texto(Date());
    };
    auto* folha = RotuloDespesa(this, PageHeaderBand1, 560, 16, "", 150, taRightJustify, false);
    folha->OnPrint = [this](TObject*, std::string& v) { v = "Folha: " + IntToStr(QuickRep1->PageCount()); };

    TQRBand* titulo = Relatorio_Banda(QuickRep1, rbTitle, 40);
    auto* t = RotuloDespesa(this, titulo, 0, 2, "RESUMO DE DESPESAS");
    t->Font().Size(9);
    const struct {
        const char* cabeca;
        const char* campo;
        int x, largura;
    } colunas[] = {{"Pedido", "PEDIDO", 0, 70},
                   {"Despesa", "FORNECEDOR", 72, 200},
                   {"Valor", "VL_DEVI", 274, 70},
                   {"Usuario", "USUARIO_INCL", 350, 50},
                   {"Obs", "OBS", 404, 300}};
    ColumnHeaderBand1 = Relatorio_Banda(QuickRep1, rbColumnHeader, 16);
    TQRBand* detalhe = Relatorio_Banda(QuickRep1, rbDetail, 15);
    for (const auto& c : colunas) {
        const TAlignment a = c.campo == std::string("VL_DEVI") ? taRightJustify : taLeftJustify;
        RotuloDespesa(this, titulo, c.x, 22, c.cabeca, c.largura, a);
        RotuloDespesa(this, ColumnHeaderBand1, c.x, 2, c.cabeca, c.largura, a);
        if (a == taRightJustify)
            Relatorio_CampoValor(this, detalhe, ds, c.x, c.largura, c.campo, kFonteDespesas);
        else
            core::QuickRep_Campo(this, detalhe, ds, c.x, c.largura, c.campo)->Font().Size(kFonteDespesas);
    }
    TQRBand* resumo = Relatorio_Banda(QuickRep1, rbSummary, 22);
    RotuloDespesa(this, resumo, 0, 4, "Total GERAL");
    Relatorio_Soma(this, resumo, ds, 274, 70, "VL_DEVI", kFonteDespesas);
    QuickRep1->BeforePrint = [this](TQuickRep*, bool&) { ColumnHeaderBand1->Enabled(false); };
    Relatorio_LinhasAlternadas(*QuickRep1, *detalhe);
}

TRelatResumoDiarioDespesas::~TRelatResumoDiarioDespesas() = default;

bool TRelatResumoDiarioDespesas::AbrirQry(TDateTime pDataI, TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                                          const std::vector<std::string>& pLojas, const std::string& pOperador)
{
    vGetTotalDespesas = Currency();
    if (!QryResumoDiarioDespesa.Connection() && shell::DMMaster)
        QryResumoDiarioDespesa.Connection(&shell::DMMaster->IBServer);
    if (!QryResumoDiarioDespesa.Connection())
        return false;
    TFiltroRelatorio filtro;
    filtro.Lojas = pLojas;
    filtro.GruposLoja = pGrupoLojas;
    core::TSqlParametros par;
    std::string sql = "select p.PEDIDO, p.PARCELA, p.DATA, p.LOJA, p.AMREFE, p.VL_DEVI, p.CODFORN,\r\n"
                      " f.NOME as FORNECEDOR, p.USUARIO_INCL, u.NOME as NOME_USUARIO_INCL, p.USUARIO_BX, p.OBS\r\n"
                      "from PAGA01 p\r\n"
                      "inner join LOJA01 l on (l.CODLOJA = p.LOJA)\r\n"
                      "inner join FORN01 f on (f.CODFORN = p.CODFORN)\r\n"
                      "left join USUARIO u on (u.CODIGO = p.USUARIO_INCL)\r\n"
                      "where (p.TIPO = 'D') and (p.AMREFE = 'L')\r\n"
                      " and (p.DATA between " +
                      Filtro_Dia("DATAI", pDataI, par) + " and " + Filtro_Dia("DATAF", pDataF, par) + ")";
    sql += Filtro_Lojas(filtro, "p.LOJA", "l.COD_GRUPOLOJA", par);
    // The user who entered the expense; a code that is no number is nobody's.
    if (!pOperador.empty())
        sql += Filtro_E("p.USUARIO_INCL", "OPERADOR", std::vector<int>{core::StrParaInteiroPadrao(pOperador, -1)}, par);
    sql += "\r\n order by p.Data ";
    if (!core::Sql_Abrir(QryResumoDiarioDespesa, sql, par, true) || QryResumoDiarioDespesa.IsEmpty())
        return false;
    for (QryResumoDiarioDespesa.First(); !QryResumoDiarioDespesa.Eof(); QryResumoDiarioDespesa.Next())
        vGetTotalDespesas += QryResumoDiarioDespesa.FieldByName("VL_DEVI").AsCurrency();
    QryResumoDiarioDespesa.First();
    return true;
}

} // namespace relatorios
