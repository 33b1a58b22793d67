// uTrnCentreArquivos.cpp
#include "farmacia/uTrnCentreArquivos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/SysUtils.h"
#include <cctype>

namespace farmacia {

namespace {

// The columns count the file's bytes, one per character in the code page.
std::string Coluna(const std::string& pLinha, size_t pInicio, size_t pLargura)
{
    // pInicio counts from 1. The cut is made on the raw bytes and only the piece is converted,
    // because an accented letter takes two bytes in UTF-8 and would shift the columns after it. A
    // line that ends before the column gives an empty text instead of making substr throw, and one
    // that ends inside it gives what is there.
    return pInicio - 1 < pLinha.size() ? Trim(Cp1252ParaUtf8(pLinha.substr(pInicio - 1, pLargura))) : std::string();
}

int ColunaNumero(const std::string& pLinha, size_t pInicio, size_t pLargura)
{
    // A blank, cut-off or non-numeric column counts as 0, so a malformed line still becomes a row.
    return StrToIntDef(Coluna(pLinha, pInicio, pLargura), 0);
}

std::string Dois(int v)
{
    return core::IntParaStrZeros(v, 2);
}

// The header lines every request opens with, up to the date.
std::vector<std::string> Cabecalho(const TTrnCentreEnvio& pEnvio, const std::string& pMensagem,
                                   const std::string& pProcesso, const std::string& p001, const std::string& p040,
                                   const std::string& p012)
{
    const TDataPartes d = DecodeDate(pEnvio.Momento);
    const THoraPartes h = DecodeTime(pEnvio.Momento);
    return {TrnCentre_Linha(0, 0, pMensagem),
            TrnCentre_Linha(11, 0, pProcesso),
            TrnCentre_Linha(1, 0, p001),
            TrnCentre_Linha(40, 0, p040),
            TrnCentre_Linha(12, 0, p012),
            TrnCentre_Linha(940, 0, "003"),
            TrnCentre_Linha(942, 0, core::LimpaCnpj(pEnvio.Cnpj)),
            TrnCentre_Linha(941, 0, ""),
            TrnCentre_Linha(23, 0, Dois(h.hora) + Dois(h.minuto) + Dois(h.segundo)),
            TrnCentre_Linha(22, 0, Dois(d.mes) + Dois(d.dia))};
}

// Characters, not bytes, as the screen's edit counts them.
int Caracteres(const std::string& pTexto)
{
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so "ção", five bytes
    // long, gives 3.
    for (unsigned char c : pTexto)
        n += (c & 0xC0) != 0x80;
    return n;
}

bool Inteiro(const std::string& pTexto, int& pValor)
{
    const std::string t = Trim(pTexto);
    // An empty value is a valid 0, so a field sent without content does not refuse the whole
    // answer.
    if (t.empty()) {
        pValor = 0;
        return true;
    }
    return TryStrToInt(t, pValor);
}

// An answer amount: whole cents, read as a number and divided by 100.
bool Valor(const std::string& pTexto, Currency& pValor)
{
    const std::string t = Trim(pTexto);
    if (t.empty()) {
        pValor = Currency();
        return true;
    }
    // Accepts a minus sign in first place only, then digits with at most one point or comma. The
    // second separator ends the scan with false, so "1.234,56" is refused rather than read with
    // its thousands mark.
    size_t i = t[0] == '-' ? 1 : 0, digitos = 0, separadores = 0;
    for (; i < t.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(t[i])))
            ++digitos;
        else if ((t[i] == '.' || t[i] == ',') && ++separadores == 1)
            continue;
        else
            return false;
    }
    // A lone "-" or "," has no digit and is refused here. The upper limit keeps overlong numbers
    // away from the conversion below.
    if (digitos == 0 || digitos > 15)
        return false;
    std::string virgula = t;
    for (char& c : virgula)
        if (c == '.')
            c = ',';
    // "1234" is read as 1234 and becomes 12.34. An exception from the conversion turns into false,
    // and pValor then keeps the value it had.
    try {
        pValor = Currency::DeFracao(Currency::Ler(virgula).Bruto(), 100);
    } catch (...) {
        return false;
    }
    return true;
}

} // namespace

void TrnCentre_CriarOperadoras(TClientDataSet& cds)
{
    cds.CriarComCampos({{"Operadora", ftString, 20},          {"Administradora", ftString, 8},
                        {"Tipo1CampoPortador", ftString, 1},  {"Minimo1CampoPortador", ftSmallint},
                        {"Maximo1CampoPortador", ftSmallint}, {"Nome1CampoPortador", ftString, 20},
                        {"Tipo2CampoPortador", ftString, 1},  {"Minimo2CampoPortador", ftSmallint},
                        {"Maximo2CampoPortador", ftSmallint}, {"Nome2CampoPortador", ftString, 20},
                        {"TipoCampoProd", ftString, 1},       {"MinimoCampoProd", ftSmallint},
                        {"MaximoCampoProd", ftSmallint},      {"NomeCampoProd", ftString, 20},
                        {"ModuloDigControleCartao", ftString, 2}});
}

void TrnCentre_OperadorasCarregar(const std::vector<std::string>& pLinhas, TClientDataSet& cds)
{
    cds.EmptyDataSet();
    for (const std::string& l : pLinhas) {
        if (Trim(l).empty())
            continue;
        cds.Append();
        // The columns lie back to back: each start is the previous start plus its width (1 + 20 =
        // 21, 21 + 8 = 29, and so on up to 104). Widening one of them moves every later start.
        cds.FieldByName("Operadora").AsString(Coluna(l, 1, 20));
        cds.FieldByName("Administradora").AsString(Coluna(l, 21, 8));
        cds.FieldByName("Tipo1CampoPortador").AsString(Coluna(l, 29, 1));
        cds.FieldByName("Minimo1CampoPortador").AsInteger(ColunaNumero(l, 30, 2));
        cds.FieldByName("Maximo1CampoPortador").AsInteger(ColunaNumero(l, 32, 2));
        cds.FieldByName("Nome1CampoPortador").AsString(Coluna(l, 34, 20));
        cds.FieldByName("Tipo2CampoPortador").AsString(Coluna(l, 54, 1));
        cds.FieldByName("Minimo2CampoPortador").AsInteger(ColunaNumero(l, 55, 2));
        cds.FieldByName("Maximo2CampoPortador").AsInteger(ColunaNumero(l, 57, 2));
        cds.FieldByName("Nome2CampoPortador").AsString(Coluna(l, 59, 20));
        cds.FieldByName("TipoCampoProd").AsString(Coluna(l, 79, 1));
        cds.FieldByName("MinimoCampoProd").AsInteger(ColunaNumero(l, 80, 2));
        cds.FieldByName("MaximoCampoProd").AsInteger(ColunaNumero(l, 82, 2));
        cds.FieldByName("NomeCampoProd").AsString(Coluna(l, 84, 20));
        cds.FieldByName("ModuloDigControleCartao").AsString(Coluna(l, 104, 2));
        cds.Post();
    }
    // The appends leave the table on the last row, so it is put back on the first for the reader.
    cds.First();
}

std::string TrnCentre_Linha(int pCampo, int pIndice, const std::string& pValor)
{
    // The prefix is always ten characters when both numbers fit three digits, for example "902-003
    // = ". TrnCentre_RespostaLer relies on the same layout when it takes the value from position
    // 10.
    return core::IntParaStrZeros(pCampo, 3) + "-" + core::IntParaStrZeros(pIndice, 3) + " = " + pValor;
}

// The text has no decimal separator: 0.05 is 500 ten-thousandths, so 5 cents, sent as "0000005".
// Valor reads the answer's amounts in the same unit.
std::string TrnCentre_Valor(Currency pValor)
{
    // Ten-thousandths to whole cents, the fraction dropped.
    return core::IntParaStrZeros(pValor.Bruto() / 100, 7);
}

std::vector<std::string> TrnCentre_Req0100(const TTrnCentreEnvio& pEnvio, int pSequencia,
                                           const std::string& pOperadora, const std::string& pEntrada)
{
    // Trimmed before anything is measured, since a stray blank would change the lengths that
    // choose the line.
    const std::string entrada = Trim(pEntrada);
    // Only the eleven digits themselves are taken as a CPF (no punctuation).
    const bool cpf = entrada.size() == 11 && core::SomenteNumeros(entrada) && core::CpfValido(nullptr, entrada, false);
    // Eleven digits that fail the CPF check are not a card either and go to 012-000. Both lines
    // are written in every case, the one not chosen with an empty value: a 16-digit entry fills
    // 953-000 and leaves 012-000 empty.
    const bool cartao = cpf || entrada.size() > 12;
    std::vector<std::string> r =
        Cabecalho(pEnvio, "0100", "800500", IntToStr(pSequencia), pOperadora, cartao ? "" : entrada);
    r.push_back(TrnCentre_Linha(953, 0, cartao ? entrada : ""));
    r.push_back(TrnCentre_Linha(4, 0, "REA"));
    r.push_back(TrnCentre_Linha(949, 0, ""));
    r.push_back(TrnCentre_Linha(900, 0, "0"));
    return r;
}

std::vector<std::string> TrnCentre_Req0200(const TTrnCentreEnvio& pEnvio, const TTrnCentreTransacao& pTransacao,
                                           const std::string& pDocumento, bool pContinua,
                                           const std::vector<TTrnCentreItemEnvio>& pItens)
{
    std::vector<std::string> r = Cabecalho(pEnvio, "0200", "800300", IntToStr(pTransacao.NsuEstabelecimento),
                                           pTransacao.VMS, pTransacao.NsuAdministradora);
    // Length alone decides here, without the CPF test of the 0100: a Cartao of 12 characters or
    // fewer leaves the line empty.
    r.push_back(TrnCentre_Linha(953, 0, pTransacao.Cartao.size() > 12 ? pTransacao.Cartao : ""));
    r.push_back(TrnCentre_Linha(2, 0, TrnCentre_Documento(pDocumento)));
    r.push_back(TrnCentre_Linha(900, 0, pContinua ? "1" : "0"));
    // Counts the items of this batch, not those of the whole sale. The function does not split or
    // limit pItens; the caller must hand over batches of the permitted size.
    r.push_back(TrnCentre_Linha(901, 0, IntToStr(int(pItens.size()))));
    for (size_t i = 0; i < pItens.size(); ++i) {
        // The index is the item's position in pItens, so it starts again at 000 in each batch, and
        // all lines of one item share it.
        const int n = int(i);
        r.push_back(TrnCentre_Linha(902, n, pItens[i].Ean));
        r.push_back(TrnCentre_Linha(906, n, "U"));
        r.push_back(TrnCentre_Linha(905, n, IntToStr(pItens[i].Qtdade)));
        r.push_back(TrnCentre_Linha(910, n, TrnCentre_Valor(pItens[i].Pmc)));
        r.push_back(TrnCentre_Linha(911, n, TrnCentre_Valor(pItens[i].PrecoDeVenda)));
        r.push_back(TrnCentre_Linha(914, n, ""));
    }
    return r;
}

std::vector<std::string> TrnCentre_Req0202(const TTrnCentreEnvio& pEnvio, const TTrnCentreTransacao& pTransacao)
{
    return Cabecalho(pEnvio, "0202", "800300", IntToStr(pTransacao.NsuEstabelecimento), pTransacao.VMS,
                     pTransacao.NsuAdministradora);
}

std::vector<std::string> TrnCentre_Req0420(const TTrnCentreEnvio& pEnvio, const TTrnCentreTransacao& pTransacao,
                                           const std::string& pNsuAdministradoraUltima)
{
    // pTransacao.NsuAdministradora is not used here; the number comes from the last parameter
    // instead.
    return Cabecalho(pEnvio, "0420", "800300", IntToStr(pTransacao.NsuEstabelecimento), pTransacao.VMS,
                     pNsuAdministradoraUltima);
}

std::string TrnCentre_Documento(const std::string& pNumDoDocumentoFiscal)
{
    // Trimmed first so that blanks do not take up places of the ten: " 12345 " gives "0000012345".
    return core::ZerosEsquerda(Trim(pNumDoDocumentoFiscal), 10);
}

void TTrnCentreResposta::Limpar()
{
    // Saved before the whole object is replaced by a fresh one. An answer that brings no 003-000
    // therefore still shows the amount of the answer before it, not 0. A member added later is
    // reset too, as long as it has a default value.
    const Currency pagamento = vVlTransacaoPagamento;
    *this = TTrnCentreResposta{};
    vVlTransacaoPagamento = pagamento;
}

bool TrnCentre_RespostaLer(const std::vector<std::string>& pLinhas, TTrnCentreResposta& r, std::string& pErro)
{
    // The fields are filled as the lines come, so after a false result r holds those read before
    // the faulty line.
    r.Limpar();
    pErro.clear();
    for (const std::string& linha : pLinhas) {
        // Shorter lines, or lines without the hyphen in fourth place, are passed over silently.
        // The check also guarantees that the fixed positions cut below exist.
        if (linha.size() < 7 || linha[3] != '-')
            continue;
        int campo = 0;
        // Both tests are needed: the number conversion alone would also take a signed text such as
        // "-12" as a code.
        if (!TryStrToInt(linha.substr(0, 3), campo) || !core::SomenteNumeros(linha.substr(0, 3)))
            continue;
        const std::string chave = linha.substr(0, 7);
        // The three characters after the index are skipped without being compared. The value is
        // kept untrimmed, blanks included; the integer and amount readers trim it themselves.
        const std::string valor = linha.size() > 10 ? linha.substr(10) : std::string();
        // Returns false itself, so that a caller can leave with one statement; the message names
        // the full key, such as 910-003.
        const auto falha = [&] {
            pErro = "A resposta do TransactionCentre tem um valor inválido no campo " + chave + ",\r\nverifique!";
            return false;
        };
        int indice = 0;
        // An unreadable index is only noted here. It refuses the answer for receipt lines and
        // known item fields, while other codes just skip the line.
        const bool indiceLido = core::SomenteNumeros(linha.substr(4, 3)) && TryStrToInt(linha.substr(4, 3), indice);
        const auto texto = [&](std::string& v) { v = valor; };
        const auto inteiro = [&](int& v) { return Inteiro(valor, v); };
        const auto valorDe = [&](Currency& v) { return Valor(valor, v); };
        bool ok = true;
        // Fields that occur once: index 000 only.
        if (campo != 29 && (campo < 902 || campo > 919)) {
            // Another index on a field that occurs once is ignored, not treated as an error.
            if (linha.substr(4, 3) != "000")
                continue;
            switch (campo) {
            case 0: texto(r.vCodigoMensagem); break;
            case 11: texto(r.vCodigoProcesso); break;
            // The one integer that cannot refuse the answer: a text that is no number becomes 0.
            case 1: r.vNsuEstabelecimento = StrToIntDef(Trim(valor), 0); break;
            case 40: texto(r.vVMS); break;
            case 12: texto(r.vNsuAdministradora); break;
            case 940: texto(r.vCodigoFormatoMensagem); break;
            case 942: texto(r.vCnpjEstabelecimento); break;
            case 941: texto(r.vCodigoTerminal); break;
            case 15: texto(r.vDataHotaTransmissao); break;
            case 30: texto(r.vInstrucaoParaAtendente); break;
            case 9: texto(r.vStatusMensagem); break;
            case 4: texto(r.vMoeda); break;
            case 3: ok = valorDe(r.vVlTransacaoPagamento); break;
            case 921: ok = valorDe(r.vPrecoLiquidoTotal); break;
            case 922: ok = valorDe(r.vAReceberAVistaTotal); break;
            case 7: texto(r.vCpfCnpj); break;
            case 14: ok = inteiro(r.vLote); break;
            case 13: ok = inteiro(r.vCodigoDaAutorizacao); break;
            case 948: texto(r.vParametroParaTelaComplementar); break;
            // The count must also lie between 0 and the number of slots, so that it can serve as a
            // loop bound over vComprovanteTexto. 901-000 is held to the item slots in the same
            // way.
            case 28: ok = inteiro(r.vComprovanteQtLn) && r.vComprovanteQtLn >= 0 &&
                          r.vComprovanteQtLn <= cTrnCentreComprovanteLinhas; break;
            case 900: texto(r.vIndicadorDeContinuacao); break;
            case 901: ok = inteiro(r.vItensQtAprovados) && r.vItensQtAprovados >= 0 &&
                           r.vItensQtAprovados <= cTrnCentreItens; break;
            default: break;
            }
            if (!ok)
                return falha();
            continue;
        }
        if (campo == 29) {
            // Indexes start at 000, so 998 is the last one accepted. With digits only, a negative
            // index cannot occur.
            if (!indiceLido || indice >= cTrnCentreComprovanteLinhas)
                return falha();
            r.vComprovanteTexto[size_t(indice)] = valor;
            continue;
        }
        // Filters the codes before the index is checked, so that an unused code such as 903 cannot
        // refuse the answer through its index. A new item field must be added both here and in the
        // switch below.
        switch (campo) {
        case 902: case 906: case 905: case 910: case 911: case 912: case 909: case 919: break;
        default: continue;
        }
        if (!indiceLido || indice >= cTrnCentreItens)
            return falha();
        const size_t s = size_t(indice);
        switch (campo) {
        case 902: r.vEan[s] = valor; break;
        // Only the first character is kept; an empty value stays empty.
        case 906: r.vU[s] = valor.substr(0, 1); break;
        case 905: ok = inteiro(r.vQt[s]); break;
        case 910: ok = valorDe(r.vPrecoBruto[s]); break;
        case 911: ok = valorDe(r.vPrecoLiquido[s]); break;
        case 912: ok = valorDe(r.vValorRecolherAVista[s]); break;
        case 909: ok = valorDe(r.vDesconto[s]); break;
        case 919: r.vStatus[s] = valor; break;
        default: break;
        }
        if (!ok)
            return falha();
    }
    return true;
}

int TrnCentre_Status(const TTrnCentreResposta& pResposta)
{
    int s = 0;
    const std::string t = Trim(pResposta.vStatusMensagem);
    // The empty text is tested before the conversion, and -1 stands for every status that cannot
    // be read, which keeps it apart from a real 0.
    return !t.empty() && TryStrToInt(t, s) ? s : -1;
}

TTrnCentreStatus TrnCentre_StatusRegra(int pStatus)
{
    // Must come before the next test, because 99 is also above 41 and would otherwise count as
    // refused. So 40 is accepted, 41 and 98 are refused.
    if (pStatus == 99)
        return TTrnCentreStatus::NaoEfetivada;
    if (pStatus >= 41)
        return TTrnCentreStatus::Recusada;
    return TTrnCentreStatus::Aceita;
}

Currency TrnCentre_PrecoEscolher(Currency pPromocao, Currency pVenda, Currency pLiquido, bool& pZerarPromocao,
                                 bool& pZerarDesconto)
{
    const Currency zero;
    pZerarPromocao = pZerarDesconto = false;
    // With promotion 8.00, list price 10.00 and net price 9.00 the promotion wins and only the
    // discount is cleared. The comparisons are strict: a promotion equal to the net price falls
    // through and the net price is taken.
    if (pPromocao > zero && pPromocao < pVenda && (pPromocao < pLiquido || pLiquido <= zero)) {
        pZerarDesconto = true;
        return pPromocao;
    }
    // Neither flag is set on this path. With no promotion, list price 10.00 and net price 12.00,
    // the result is 10.00 and the row keeps its discount.
    if (pVenda > zero && (pVenda < pLiquido || pLiquido <= zero))
        return pVenda;
    // Reached also when no price is above 0; the net price is then returned as it is, even 0.
    pZerarPromocao = pZerarDesconto = true;
    return pLiquido;
}

TTrnCentrePortadorConferencia TrnCentre_PortadorConferir(const std::string& pOperadora, const std::string& pCartao,
                                                         const TTrnCentreCampoExtra& pCampo1,
                                                         const TTrnCentreCampoExtra& pCampo2)
{
    using F = TTrnCentrePortadorFalta;
    const TTrnCentreCampoExtra* campos[] = {&pCampo1, &pCampo2};
    // The first fault found is the one returned, so the order of the checks decides where the user
    // is sent. Empty extra fields come before operator and card, and a hidden field is never
    // checked.
    for (int i = 0; i < 2; ++i)
        if (campos[i]->Visivel && Trim(campos[i]->Texto).empty())
            return {F::CampoExtraVazio, i + 1, ""};
    if (Trim(pOperadora).empty())
        return {F::Operadora, 0, "A Operadora deverá ser informada!"};
    if (Trim(pCartao).empty())
        return {F::Cartao, 0, "O Cartão deverá ser informado!"};
    // Lengths are looked at last, once nothing required is blank. The text is measured untrimmed,
    // so surrounding blanks count: "123 " has length 4 and passes a minimum of 4.
    for (int i = 0; i < 2; ++i) {
        const TTrnCentreCampoExtra& c = *campos[i];
        const int n = Caracteres(c.Texto);
        if (c.Visivel && (n < c.Minimo || n > c.Maximo))
            return {F::CampoExtraTamanho, i + 1,
                    "O Campo \"" + c.Nome + "\" deverá ser preenchido corretamente!"};
    }
    // The default result means no fault: Nenhuma, field 0 and no message.
    return {};
}

} // namespace farmacia
