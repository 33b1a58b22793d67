// uMenuNfeAdmNota01Hist.cpp
#include "nfeadm/uMenuNfeAdmNota01Hist.h"
#include "core/biblioteca.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDocumentos.h"
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/SysUtils.h"
#include <QChar>
#include <cmath>
#include <memory>
#include <vector>

namespace nfeadm {

// Decides whether a fiscal-document event may go ahead and passes its data on. A check answers
// with the first refusal it meets, as a text and usually a focus target; an empty string or
// nullopt means go on. Some checks also rewrite what they are given, so the caller must use the
// values as they stand after the check. The manifest's data goes into the shared vMDFe_ variables
// and should be checked before it is filled in. Only two functions touch data sets: one deletes
// voided rows from the list, the other reads the driver.
std::string Nota01Hist_AberturaRecusa(TNota01_Tipo pTipo, const std::string& pPedido, const std::string& pNumNota)
{
    const bool semPedido = Trim(pPedido).empty(), semNumero = Trim(pNumNota).empty();
    // The letter needs both values and the voiding needs neither, so order "123" with a blank
    // number is refused for both kinds.
    if (pTipo == ntCartaCorrecao && (semPedido || semNumero))
        return cMsgCartaSemNota;
    if (pTipo == ntInutilizarNumero && (!semPedido || !semNumero))
        return cMsgInutilizarComNota;
    return "";
}

std::string Nota01Hist_Caption(TNota01_Tipo pTipo)
{
    switch (pTipo) {
    case ntCartaCorrecao: return "Carta de Correção";
    case ntInutilizarNumero: return "Inutilizar número(s)";
    case ntMDFe_DadosTransp: return "MDFe - Dados veículo/transporte";
    case ntMDFe_Cancelar: return "MDFe - Justificativa do cancelamento";
    }
    return "";
}

std::optional<TNota01HistRecusa> Nota01Hist_JustificativaConferir(std::string& pTexto)
{
    // Trimmed before counting, so outer blanks cannot help a text reach 15; the caller's string
    // stays trimmed even when refused.
    pTexto = Trim(pTexto);
    if (pTexto.empty())
        return TNota01HistRecusa{cMsgJustificativaVazia, TNota01HistFoco::Justificativa};
    // Characters as the user counts them: an accented letter is one.
    if (Utf8ParaCp1252(pTexto).size() < 15)
        return TNota01HistRecusa{cMsgJustificativaCurta, TNota01HistFoco::Justificativa};
    return std::nullopt;
}

Char Nota01Hist_TeclaJustificativa(Char pTecla, Char pAnterior)
{
    if (pTecla == u' ' && pAnterior == u' ')
        return 0;
    // Maps one character to one character: "ç" becomes "Ç", and a letter without a single capital
    // stays as typed.
    return QChar(pTecla).toUpper().unicode();
}

std::optional<TNota01HistRecusa> Nota01Hist_InutilizacaoConferir(TNota01HistInutilizacao& pInut)
{
    pInut.Justificativa = Trim(pInut.Justificativa);
    if (!pInut.NFe && !pInut.NFCe)
        return TNota01HistRecusa{cMsgModeloVazio, TNota01HistFoco::Nenhum};
    if (Trim(pInut.Serie).empty())
        return TNota01HistRecusa{cMsgSerieVazia, TNota01HistFoco::Serie};
    // Padded only after the blank check, since an empty series would otherwise turn into "000";
    // "1" becomes "001". It stays padded if the justification is then refused, and padding it
    // again changes nothing.
    pInut.Serie = core::Str_ZerosAEsquerda(Trim(pInut.Serie), 3);
    return Nota01Hist_JustificativaConferir(pInut.Justificativa);
}

std::string Nota01Hist_Modelo(const TNota01HistInutilizacao& pInut)
{
    // NF-e wins when both flags are set, and neither set would give "65";
    // Nota01Hist_InutilizacaoConferir refuses that last case, so it has to run first.
    return pInut.NFe ? "55" : "65";
}

std::string Nota01Hist_Ano(const TNota01HistInutilizacao& pInut)
{
    return std::to_string(DecodeDate(pInut.Data).ano);
}

int Nota01Hist_Numero(const std::string& pTexto)
{
    // Text that is no number gives 0, the same as an empty edit.
    return StrToIntDef(Trim(pTexto), 0);
}

int Nota01Hist_InutilizadosRemover(TDataSet& CdsNota01, int pIni, int pFin, const std::string& pModelo,
                                   const std::string& pSerie)
{
    if (pFin < pIni || !CdsNota01.Active())
        return 0;
    // One pass over the rows: a range may be wide, the list is not.
    int removidas = 0;
    CdsNota01.DisableControls();
    // Turns the controls back on at every exit, an exception from a field or a delete included.
    struct TReligar {
        TDataSet& d;
        ~TReligar() { d.EnableControls(); }
    } religar{CdsNota01};
    // The pass ends at the end of the list; the row that was current before is not restored.
    CdsNota01.First();
    while (!CdsNota01.Eof()) {
        const std::string numero = CdsNota01.FieldByName("Numero").AsString();
        const int n = StrToIntDef(numero, -1);
        // The number must also be written in its six-digit form: "000123" matches 123, while "123"
        // parses to the same value but is left alone. Unreadable text becomes -1, below any range
        // that starts at 0.
        const bool naFaixa = n >= pIni && n <= pFin && SameText(numero, core::Str_ZerosAEsquerda(std::to_string(n), 6));
        if (naFaixa && SameText(CdsNota01.FieldByName("Modelo").AsString(), pModelo) &&
            SameText(CdsNota01.FieldByName("lkSerie").AsString(), pSerie)) {
            CdsNota01.Delete();
            ++removidas;
            // Deleting brings the following row into place, so calling Next here would skip it.
            continue;
        }
        CdsNota01.Next();
    }
    return removidas;
}

std::string Nota01Hist_TpRodDescricao(int pCodigo)
{
    static const char* textos[] = {"Não aplicavel", "Truck", "Toco", "Cavalo mecanico", "VAN", "Utilitario", "Outros"};
    // The code is the position in the table, so the order of the texts must not change: 0 to 6 are
    // valid, and 6 gives "Outros".
    return pCodigo >= 0 && pCodigo < int(std::size(textos)) ? textos[pCodigo] : "";
}

std::string Nota01Hist_TpCarDescricao(int pCodigo)
{
    static const char* textos[] = {"Não aplicavel", "Aberta", "Fechada", "Graneleira", "Porta container", "Sider"};
    return pCodigo >= 0 && pCodigo < int(std::size(textos)) ? textos[pCodigo] : "";
}

std::optional<TNota01HistRecusa> Nota01Hist_TransporteConferir(const TNota01HistTransporte& pTransp)
{
    using F = TNota01HistFoco;
    if (Trim(pTransp.Placa).empty())
        return TNota01HistRecusa{cMsgPlacaVazia, F::Placa};
    if (pTransp.Renavam.size() > 11)
        return TNota01HistRecusa{cMsgRenavamGrande, F::Placa};
    if (Trim(pTransp.Motorista).empty())
        return TNota01HistRecusa{cMsgMotoristaVazio, F::Motorista};
    // Measured on the cleaned number: a CPF has 11 digits, so a CNPJ with its 14 is refused. Only
    // excess length is tested here.
    if (core::LimpaCnpjCpf(pTransp.MotoristaCpf).size() > 11)
        return TNota01HistRecusa{cMsgMotoristaCpf, F::Motorista};
    if (Trim(pTransp.PercursoId).empty())
        return TNota01HistRecusa{cMsgRotaVazia, F::Rota};
    return std::nullopt;
}

void Nota01Hist_TransportePreencher(const TNota01HistTransporte& pTransp)
{
    // Single values are overwritten, but the driver and the states are appended without emptying
    // their lists, so a second call on the same state adds them again.
    auto& v = vMDFe_Rodo.veicTracao;
    v.placa = core::LimpaPlaca(nullptr, pTransp.Placa, false);
    v.UF = pTransp.PlacaUF;
    v.RENAVAM = pTransp.Renavam;
    // Rounded to the nearest whole number, halves away from zero: 7500.5 becomes 7501.
    v.tara = int(std::lround(pTransp.Tara));
    v.tpRod = pTransp.TpRod;
    v.tpCar = pTransp.TpCar;
    vMDFe_Motorista = pTransp.Motorista;
    dfe::TCondutorMDFe condutor;
    condutor.xNome = pTransp.MotoristaNome;
    condutor.CPF = core::LimpaCnpjCpf(pTransp.MotoristaCpf);
    v.condutor.push_back(condutor);
    for (const std::string& uf : pTransp.PercursoUF)
        vMDFe_Percurso.push_back(uf);
}

void Nota01Hist_CancelamentoPreencher(const TStrings& pLinhas)
{
    // Built apart and then assigned, so an earlier justification is replaced: lines "A" and "B"
    // give "A\r\nB\r\n", and no lines give an empty text.
    std::string texto;
    for (int i = 0; i < pLinhas.Count(); ++i)
        texto += pLinhas[i] + "\r\n";
    vMDFe_Justificativa = texto;
}

bool Nota01Hist_MotoristaLer(TIBCConnection& pConexao, const std::string& pCodigo, TNota01HistMotorista& pMotorista)
{
    // Cleared first, so a false answer never leaves the previous driver's data behind.
    pMotorista = {};
    if (Trim(pCodigo).empty())
        return false;
    std::unique_ptr<TIBCQuery> q;
    if (!core::Sql_QueryCriar(pConexao, q))
        return false;
    // A code typed as "12" is searched as "0012". A query that fails and a seller that is not
    // found both end as false.
    const bool achou = core::Sql_Abrir(*q,
                                       "select Vendedor, NomeVend, CpfVend, ComissaoVe from Vend01\r\n"
                                       "where (Situacao = 'A') and (TipoVend is null) and (Vendedor = :VENDEDOR)\r\n"
                                       "order by NomeVend",
                                       {{"VENDEDOR", TValor(core::Str_ZerosAEsquerda(Trim(pCodigo), 4))}}) &&
                       !q->Eof();
    if (achou) {
        pMotorista.Vendedor = q->FieldByName("Vendedor").AsString();
        pMotorista.NomeVend = q->FieldByName("NomeVend").AsString();
        pMotorista.CpfVend = q->FieldByName("CpfVend").AsString();
    }
    if (q->Active())
        q->Close();
    return achou;
}

} // namespace nfeadm
