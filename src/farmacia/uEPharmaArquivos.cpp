// uEPharmaArquivos.cpp
#include "farmacia/uEPharmaArquivos.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"

namespace farmacia {

namespace {

// Positions are 1-based as in the layouts; a short line gives what it has.
std::string EPhCampo(const std::string& pLinha, int pInicio, int pLargura)
{
    // substr throws when the start lies beyond the end of the text, so the start is tested first
    // and a field the line doesn't reach reads as empty.
    const size_t i = size_t(pInicio - 1);
    return i < pLinha.size() ? pLinha.substr(i, size_t(pLargura)) : std::string();
}

// A whole number of a fixed field: digits only, blanks around allowed; false for anything else.
bool EPhInteiro(const std::string& pCampo, int64_t& pValor)
{
    const std::string t = Trim(pCampo);
    // Eighteen digits always fit in an int64_t, so stoll can't overflow. A sign is not a digit, so
    // "-5" is refused too.
    if (t.empty() || t.size() > 18 || !core::SomenteNumeros(t))
        return false;
    pValor = std::stoll(t);
    return true;
}

std::string EPhUltimos(const std::string& pTexto, int pLargura)
{
    // Padding comes first so that the text has at least pLargura characters; without it the
    // subtraction below would wrap around on a short text. With width 4, "7" gives "0007" and
    // "12345" gives "2345".
    const std::string z = core::ZerosEsquerda(pTexto, pLargura);
    return z.substr(z.size() - size_t(pLargura));
}

const char* const cEPhSemItens = "Não existe produtos registrados no portal\r\ndo \"ePharma\" para esse cliente, verifique!";

} // namespace

std::string EPharma_Seq(int64_t pSequencia)
{
    return EPhUltimos(std::to_string(pSequencia < 0 ? -pSequencia : pSequencia), 4);
}

std::string EPharma_Centavos(Currency pValor, int pLargura)
{
    // Ten-thousandths to whole cents, the fraction dropped; the field keeps its width.
    const int64_t centavos = pValor.Bruto() / 100;
    // 12.3456 is held as 123456, gives 1234 cents and becomes "0001234" in a field of 7. An amount
    // too large for the field loses its leading digits, which is why the price table tests the
    // range before it calls this.
    return EPhUltimos(std::to_string(centavos < 0 ? 0 : centavos), pLargura);
}

std::string EPharma_Autorizacao(const std::string& pAutorizacao)
{
    return EPhUltimos(Trim(pAutorizacao), 12);
}

// The same code is compared with positions 5-6 of the answer. For the closing it is only "10"; the
// "20" after it in the request is not part of the comparison.
std::string EPharma_Funcao(TePharma_Transasao pOperacao)
{
    switch (pOperacao) {
    case ePhConsulta04: return "04";
    case ePhVenda03: return "03";
    case ePhFechamento10_20: return "10";
    }
    return "";
}

std::string EPharma_Consulta04(const std::string& pSeq, const std::string& pAutorizacao)
{
    return pSeq + "04" + EPharma_Autorizacao(pAutorizacao) + "1";
}

// The order of the tests decides when several flags are set: a station with both a fiscal printer
// and NFC-e gives '1'.
char EPharma_TipoEstacao(bool pAutoEscola, bool pImpressoraFiscal, bool pNFCe, bool pSAT)
{
    if (pAutoEscola)
        return ' ';
    if (pImpressoraFiscal)
        return '1';
    if (pNFCe)
        return '2';
    if (pSAT)
        return '3';
    return ' ';
}

std::vector<std::string> EPharma_Venda03(const TEPharmaVenda& pVenda, const std::vector<TEPharmaItem>& pItens)
{
    const std::string chave = Trim(pVenda.NFCe_Chave);
    const bool nfce = !chave.empty();
    std::vector<std::string> r;
    // The widths are 4+2+4+6+12+1+1+44 = 74. With an NFC-e key the cash desk and coupon go as
    // zeros; without one the 44 positions of the key do.
    r.push_back(pVenda.Seq + "03" + (nfce ? std::string("0000") : EPhUltimos(Trim(pVenda.NumPdv), 4)) +
                (nfce ? std::string("000000") : EPhUltimos(Trim(pVenda.NumCupom), 6)) +
                EPharma_Autorizacao(pVenda.Autorizacao) + "1" + std::string(1, pVenda.TipoEstacao) +
                EPhUltimos(chave, 44));
    // The widths are 13+2+7+1+8+7+40 = 78. Descricao is not in the query answer, so it must have
    // been filled from the store's register before this call.
    for (const TEPharmaItem& i : pItens)
        r.push_back(EPhUltimos(Trim(i.Ean), 13) + EPhUltimos(std::to_string(i.Qtdade < 0 ? 0 : i.Qtdade), 2) +
                    EPharma_Centavos(i.PrecoLiquido, 7) + "1" + EPhUltimos(Trim(i.Cat_Cod), 8) + "0000000" +
                    core::CompletaEspacosDireita(i.Descricao, 40));
    return r;
}

std::string EPharma_Fechamento10_20(const std::string& pSeq)
{
    return pSeq + "10" + "20";
}

void TEPharmaResposta::Limpar(TDateTime pAgora)
{
    vRespErro = false;
    vRespMsg.clear();
    vRespLotSaldo = 0;
    vRespNumTrans.clear();
    vRespNSU.clear();
    // March 2031 gives "3103". This is only a default, which the query replaces when its answer
    // brings a validity.
    const TDataPartes d = DecodeDate(pAgora);
    vRespLotValSal = core::IntParaStrZeros(d.ano % 100, 2) + core::IntParaStrZeros(d.mes, 2);
    vComprovanteTexto.clear();
    vItens.clear();
}

bool EPharma_CabecalhoConferir(const std::string& pLinha, const std::string& pSeq, const std::string& pFuncao,
                               TEPharmaFalha& pFalha)
{
    // The status is tested before sequence and function, so a refusal shows the program's own
    // message even if those fields don't match.
    if (EPhCampo(pLinha, 7, 2) != "OK") {
        const std::string msg = Trim(EPhCampo(pLinha, 9, 40));
        pFalha = msg.empty() ? TEPharmaFalha{"Ocorreu um erro ao recuperar a resposta!", core::cCaixaPadrao}
                             : TEPharmaFalha{msg, core::cCaixaEstreita};
        return false;
    }
    if (EPhCampo(pLinha, 1, 4) != pSeq) {
        pFalha = {"O seqüenciador do arquivo de resposta não confere com a da requisição!", core::cCaixaPadrao};
        return false;
    }
    if (EPhCampo(pLinha, 5, 2) != pFuncao) {
        pFalha = {"A Função do arquivo de resposta não confere com a da requisição!", core::cCaixaPadrao};
        return false;
    }
    return true;
}

namespace {

bool EPhValorInvalido(int pLinha, TEPharmaFalha& pFalha)
{
    pFalha = {"O arquivo de resposta do ePharma tem um valor inválido na linha " + std::to_string(pLinha) +
                  ",\r\ntente novamente!",
              core::cCaixaPadrao};
    return false;
}

bool EPhLerConsulta(const std::vector<std::string>& pLinhas, TEPharmaResposta& r, TEPharmaFalha& pFalha)
{
    const std::string& h = pLinhas[0];
    int64_t saldo = 0;
    // A blank balance counts as 0; only text that is not a number fails. 12345 becomes 123.45.
    if (!Trim(EPhCampo(h, 49, 7)).empty() && !EPhInteiro(EPhCampo(h, 49, 7), saldo))
        return EPhValorInvalido(1, pFalha);
    r.vRespLotSaldo = double(saldo) / 100;
    r.vRespNSU = Trim(EPhCampo(h, 56, 12));
    const std::string validade = Trim(EPhCampo(h, 68, 12));
    if (!validade.empty())
        r.vRespLotValSal = validade;
    for (size_t n = 1; n < pLinhas.size(); ++n) {
        const std::string& l = pLinhas[n];
        if (Trim(l).empty())
            continue;
        int64_t qt = 0, bruto = 0, cliente = 0, perc = 0, parte = 0;
        if (!EPhInteiro(EPhCampo(l, 14, 2), qt))
            return EPhValorInvalido(int(n) + 1, pFalha);
        // Skipped before the amounts are read, so an item with quantity 0 may have them blank or
        // unreadable without failing the whole answer.
        if (qt == 0)
            continue;
        // The three amounts are required; the percentage may be blank and then stays 0.
        if (!EPhInteiro(EPhCampo(l, 16, 7), bruto) || !EPhInteiro(EPhCampo(l, 23, 7), cliente) ||
            !EPhInteiro(EPhCampo(l, 44, 7), parte) || (!Trim(EPhCampo(l, 30, 7)).empty() && !EPhInteiro(EPhCampo(l, 30, 7), perc)))
            return EPhValorInvalido(int(n) + 1, pFalha);
        TEPharmaItem i;
        i.Ean = Trim(EPhCampo(l, 1, 13));
        i.Qtdade = int(qt);
        // The answer gives cents and Currency holds ten-thousandths, hence the factor 100. With
        // gross 2000, customer 1200 and program 300, the net is 15.00 and the discount 5.00.
        i.PrecoBruto = Currency::DeBruto(bruto * 100);
        i.VlRecolherAVista = Currency::DeBruto(cliente * 100);
        i.DescPerc = Currency::DeBruto(perc * 100);
        i.ParteDoPrograma = Currency::DeBruto(parte * 100);
        i.PrecoLiquido = i.VlRecolherAVista + i.ParteDoPrograma;
        i.Desconto = i.PrecoBruto - i.PrecoLiquido;
        i.Rejeicao = Trim(EPhCampo(l, 52, 2));
        i.Cat_Cod = Trim(EPhCampo(l, 54, 8));
        r.vItens.push_back(i);
    }
    if (r.vItens.empty()) {
        pFalha = {cEPhSemItens, core::cCaixaPadrao};
        return false;
    }
    return true;
}

} // namespace

bool EPharma_RespostaLer(TePharma_Transasao pOperacao, const std::vector<std::string>& pLinhas,
                         const std::string& pSeq, TDateTime pAgora, TEPharmaResposta& pResposta,
                         TEPharmaFalha& pFalha)
{
    TEPharmaResposta& r = pResposta;
    r.Limpar(pAgora);
    const std::string funcao = EPharma_Funcao(pOperacao);
    // Drops whatever was read before the failure, so no partial items or balance remain. The
    // reason is kept in pFalha, which Limpar doesn't touch.
    const auto falhou = [&] {
        r.Limpar(pAgora);
        r.vRespErro = true;
        return false;
    };
    // The code below reads pLinhas[0] without testing again.
    if (pLinhas.empty() || Trim(pLinhas[0]).empty()) {
        pFalha = {"Ocorreu um erro ao recuperar a resposta!", core::cCaixaPadrao};
        return falhou();
    }
    if (pOperacao == ePhFechamento10_20) {
        for (const std::string& l : pLinhas)
            if (!Trim(l).empty() && !EPharma_CabecalhoConferir(l, pSeq, funcao, pFalha))
                return falhou();
        r.vRespMsg = Trim(EPhCampo(pLinhas[0], 9, 40));
        return true;
    }
    if (!EPharma_CabecalhoConferir(pLinhas[0], pSeq, funcao, pFalha))
        return falhou();
    r.vRespMsg = Trim(EPhCampo(pLinhas[0], 9, 40));
    // falhou runs only when the reading fails, and its false becomes the result.
    if (pOperacao == ePhConsulta04)
        return EPhLerConsulta(pLinhas, r, pFalha) || falhou();
    // Positions 49-55 hold the transaction number here, but the balance in a query answer.
    r.vRespNumTrans = Trim(EPhCampo(pLinhas[0], 49, 7));
    r.vRespNSU = Trim(EPhCampo(pLinhas[0], 56, 12));
    // The whole receipt comes in the second line, its lines separated by "@". Empty pieces are
    // kept as blank lines: "A@@B" gives "A", "" and "B".
    if (pLinhas.size() > 1 && !pLinhas[1].empty()) {
        const std::string& c = pLinhas[1];
        for (size_t i = 0;;) {
            const size_t f = c.find('@', i);
            r.vComprovanteTexto.push_back(c.substr(i, f == std::string::npos ? std::string::npos : f - i));
            if (f == std::string::npos)
                break;
            i = f + 1;
        }
    }
    return true;
}

bool EPharma_AutorizacaoConferir(const std::string& pTexto, std::string& pAutorizacao)
{
    std::string s;
    for (char c : pTexto)
        if (c != ' ')
            s += c;
    // Written even when the result is false, so the caller must test the result before using it.
    pAutorizacao = s;
    return !s.empty() && s.size() <= 18 && core::SomenteNumeros(s);
}

} // namespace farmacia
