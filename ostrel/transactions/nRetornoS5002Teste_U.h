#pragma once
// The tests' eSocial reply: an S-5002 of the given month and amounts (valid
// in layout S-1.3) and the processing reply of a lot that answers one sent
// event with it, as a lot keeps it in ESOCIALXML.XMLRETORNO; the cases'
// base keeps such lots for the demo company's first answered S-1200.
#include <cstdint>
#include <string>

#include "platform/bookkeeping/nRetornosLoteESocial_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace ostrel::teste {

// The return tables the return processing writes, as the payroll library
// declares them (with the key tables their entries name), for the case.
inline void DeclararTabelasRetornoS5002Teste() {
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALDADOSS1000", "keytables.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALEVENTORETORNO5001", "returns5001.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALEVENTORETORNO5002", "returns5002.tbl");
}

// The worker's S-5002 of perApur (yyyy-mm) with the income and tax given
// ("1234.56"); raiz is the employer's CNPJ root, id the return's Id.
inline std::string S5002Teste(const std::string& raiz, const std::string& id, const std::string& cpf,
                              const std::string& perApur, const std::string& rendimento, const std::string& imposto) {
  std::string totais = "<CRMen>056107</CRMen><vlrRendTrib>" + rendimento +
                       "</vlrRendTrib><vlrRendTrib13>0</vlrRendTrib13><vlrPrevOficial>0</vlrPrevOficial>"
                       "<vlrPrevOficial13>0</vlrPrevOficial13><vlrCRMen>" + imposto + "</vlrCRMen>";
  for (const char* v : {"vlrCR13Men", "vlrParcIsenta65", "vlrParcIsenta65Dec", "vlrDiarias", "vlrAjudaCusto",
                        "vlrIndResContrato", "vlrAbonoPec", "vlrRendMoleGrave", "vlrRendMoleGrave13", "vlrAuxMoradia",
                        "vlrBolsaMedico", "vlrBolsaMedico13", "vlrJurosMora", "vlrIsenOutros"})
    totais += std::string("<") + v + ">0</" + v + ">";
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrfBenef/v_S_01_03_00\">"
         "<evtIrrfBenef Id=\"" + id + "\"><ideEvento><nrRecArqBase>1.1.0000000000000000001</nrRecArqBase><perApur>" +
         perApur + "</perApur></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>" + raiz +
         "</nrInsc></ideEmpregador><ideTrabalhador><cpfBenef>" + cpf + "</cpfBenef>"
         "<dmDev><perRef>" + perApur + "</perRef><ideDmDev>FP-1</ideDmDev><tpPgto>1</tpPgto><dtPgto>" + perApur +
         "-04</dtPgto><codCateg>101</codCateg><infoIR><tpInfoIR>11</tpInfoIR><valor>" + rendimento +
         "</valor></infoIR><infoIR><tpInfoIR>31</tpInfoIR><valor>" + imposto + "</valor></infoIR>"
         "<totApurMen>" + totais + "</totApurMen></dmDev><totInfoIR><consolidApurMen>" + totais +
         "</consolidApurMen></totInfoIR></ideTrabalhador></evtIrrfBenef>"
         "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
         "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
         "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
         "<Reference URI=\"\"><DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>"
         "<DigestValue>AAAA</DigestValue></Reference></SignedInfo><SignatureValue>AAAA</SignatureValue></Signature>"
         "</eSocial>";
}

// The processing reply of a lot answering the event idEvento with the S-5002.
inline std::string RespostaLoteS5002Teste(const std::string& raiz, const std::string& idEvento,
                                          const std::string& s5002) {
  return bookkeeping::MontarRetornoProcessamentoLoteESocial(
      201,
      {{idEvento,
        bookkeeping::MontarRetornoEventoESocial({1, raiz}, 201, "1.1.0000000000000000001", {}, "2025-04-04T12:00:00"),
        {{"S5002", s5002}}}},
      {});
}

// The cases' base: the demo company's first S-1200 answered with an
// S-5002 (its transaction, Id, worker and employer root), and lots of the
// company whose stored reply answers it again with an S-5002 of 04/2025.
class TnTesteLoteRetornoS5002 : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    DeclararTabelasRetornoS5002Teste();
    auto ds = Conexao().Abrir(
        "SELECT TR.CODIGOESOCIALTRANSACAO, TR.IDEVENTO, R.CPFBENEF, R.NRINSCEMPREGADOR FROM ESOCIALEVENTORETORNO5002 R "
        "JOIN ESOCIALTRANSACAO TR ON TR.CODIGOEMPRESA = R.CODIGOEMPRESA "
        "AND TR.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAO WHERE R.CODIGOEMPRESA = 1 "
        "ORDER BY TR.CODIGOESOCIALTRANSACAO",
        {}, 1);
    ASSERT_FALSE(ds->IsEmpty());
    transacao_ = ds->Fields(0).Valor().ComoInt64();
    idEvento_ = ds->Fields(1).ComoString();
    cpf_ = ds->Fields(2).ComoString();
    raiz_ = ds->Fields(3).ComoString();
  }
  // A lot with its status, return time ("dd/mm/yyyy hh:mm[:ss]") and stored
  // reply: the S-5002 with the tax given, or the text given as it is.
  void GravarLote(std::int64_t codigo, int status, const char* chegada, const std::string& imposto,
                  const std::string& crua = {}) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", fw::TnValor(1)},
                                {"CODIGOESOCIALTRANSACAO", fw::TnValor(codigo)},
                                {"ESCRITURACAO", fw::TnValor(1)},
                                {"EVENTO", fw::TnValor(std::string(bookkeeping::kEventoLoteESocial))},
                                {"STATUS", fw::TnValor(status)},
                                {"OPERACAO", fw::TnValor(6)},
                                {"DATARETORNO", fw::TnValor(*fw::TnDataHora::Ler(chegada))}});
    const std::string resposta =
        !crua.empty() ? crua
                      : RespostaLoteS5002Teste(raiz_, idEvento_,
                                               S5002Teste(raiz_, "ID1" + raiz_ + "000000" + "2025050512000000001",
                                                          cpf_, "2025-04", "3000.00", imposto));
    bookkeeping::GravarXMLTransacao(Conexao(), 1, codigo, resposta, bookkeeping::TnColunaXML::Retorno);
  }
  // The monthly tax the answered S-1200's S-5002 holds now.
  std::string ImpostoGravado() {
    return Linhas("SELECT M.VLRCRMEN FROM ESOCIALRET5002TOTAPURMEN M WHERE M.CODIGOEMPRESA = 1 "
                  "AND M.CODIGOESOCIALTRANSACAO = " + std::to_string(transacao_));
  }
  std::int64_t Transacao() const { return transacao_; }

 private:
  std::int64_t transacao_ = 0;
  std::string idEvento_, cpf_, raiz_;
};

}  // namespace ostrel::teste
