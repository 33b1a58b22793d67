// NFCeDeBench.h - what a benchmark of the NFC-e needs around its sale: the store and the customer with their
// addresses, the component set for the store's NFC-e with the test certificate, and the same key loaded by the bare
// signature library.
#pragma once
#include "plataforma/dfe/Assinatura.h"
#include "plataforma/dfe/ComponenteNFe.h"
#include "plataforma/dados/ibc.h"
#include <xmlsec/crypto.h>
#include <stdexcept>
#include <string>

// Store 01 (SP, CNPJ 12345678000195), customer 000123 with a CPF and an address, their state and city; a cash
// payment document "1".
inline void Bench_NFCeCadastros(TIBCConnection& c)
{
    for (const char* sql : {
             "insert into CLIE01 (CODCLIE, NOME, UF, FRETEPORCONTA, CPF, COD_UF, COD_CIDA, CEP, BAIRRO, ENDE) values "
             "('000123', 'JOSE', 'SP', 'D', '12345678909', '35', '3550308', '01001000', 'SE', 'PRACA DA SE')",
             "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1) values ('001', '01', 'A VISTA', 1, 0)",
             "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('1', 'DINHEIRO', 1, 'A')",
             "insert into PARAM01 (EMPRESA, CONTA) values ('LOJA', '0001')",
             "insert into CAD_UF values ('35', 'SAO PAULO', 'SP')",
             "insert into CAD_CIDADE values ('3550308', '35', 'SAO PAULO')",
             "insert into LOJA01 (CODLOJA, RAZAO_SOCIAL, CNPJ, INSCR, UF, COD_UF, COD_CIDA, CIDADE, ENDERECO, BAIRRO, "
             "NUMERO, CEP, TELEFONE) values ('01', 'LOJA CENTRO LTDA', '12345678000195', '111222333444', 'SP', '35', "
             "'3550308', 'SAO PAULO', 'AV PAULISTA', 'BELA VISTA', '1000', '01310100', '1132323232')"})
        c.ExecSQL(sql);
}

// The component set for an NFC-e of SP signed with the certificate's bytes; the schemas of the sources.
inline void Bench_NFCeConfigurar(dfe::TConfiguracoesNFe& cfg, const std::string& pfx, const std::string& senha)
{
    cfg.Certificados.DadosPFX = pfx;
    cfg.Certificados.Senha = senha;
    cfg.Geral.ModeloDF = dfe::moNFCe;
    cfg.Geral.IdCSC = "000001";
    cfg.Geral.CSC = "CSC-DO-BENCH";
    cfg.WebServices.UF = "SP";
    cfg.WebServices.Enderecos["65/QRCode"] = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode";
    cfg.WebServices.Enderecos["65/URLChave"] = "https://www.homologacao.nfce.fazenda.sp.gov.br/consulta";
    cfg.Arquivos.PathSchemas = std::string(MERVAN_FONTES) + "/tests/fakes/esquemas/nfe-4.00";
}

// The certificate's key as the bare library reads it (the caller destroys it).
inline xmlSecKeyPtr Bench_ChaveDireta(const std::string& pfx, const std::string& senha)
{
    dfe::Assinatura_Iniciar();
    xmlSecKeyPtr chave = xmlSecCryptoAppKeyLoadMemory(reinterpret_cast<const xmlSecByte*>(pfx.data()),
                                                      static_cast<xmlSecSize>(pfx.size()), xmlSecKeyDataFormatPkcs12,
                                                      senha.c_str(), nullptr, nullptr);
    if (!chave)
        throw std::runtime_error("the key was not read by the library");
    return chave;
}
