#pragma once
// The suite's tables with the demo company, the event key tables and a
// signer of a certificate made in memory: for the tests of the exclusion
// events, which record, generate, sign and validate them. Header-only.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/bookkeeping/nAssinadorCertificado_U.h"
#include "platform/bookkeeping/nCertificadoAutoAssinado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nEscritorTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace bookkeeping::teste {

class TnTesteExclusao : public TnTesteBancoDemo {
 protected:
  static void SetUpTestSuite() {
    GarantirTabelasTransacao();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALDADOSS1000", "keytables.tbl");
    fw::teste::RegistrarDeclaracoesDoFonte("ostrel/reinf", "ESOCIALDADOSR2010", "reinfdados.tbl");
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "MENSAGEMSISTEMAESOCIAL", "reference.tbl");
  }
  void SetUp() override {
    TnTesteBancoDemo::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("DELETE FROM ESOCIALTRANSACAO");
  }
  void TearDown() override {
    for (auto f = finalizacoes_.rbegin(); f != finalizacoes_.rend(); ++f) (*f)();
    finalizacoes_.clear();
    fw::teste::TnTesteBanco::TearDown();
  }
  // Starts a unit (its named statements and classes) for the case; it is
  // shut down when the case ends.
  void IniciarUnidade(void (*inicializar)(), void (*finalizar)()) {
    inicializar();
    finalizacoes_.push_back(finalizar);
  }
  void Transacao(std::int64_t codigo, const char* evento, int status, const char* recibo = nullptr) {
    InserirTransacao(Conexao(), 1, codigo, evento, status, recibo);
  }
  // A processed admission of contract 5, sent with the worker's CPF.
  void AdmissaoProcessada(std::int64_t codigo) {
    Transacao(codigo, "S-2200", kStatusProcessado, "1.1.0000000000000000001");
    Conexao().Executar("INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) "
                       "VALUES (1, :T, 5)",
                       {{"T", codigo}});
    GravarXMLTransacao(Conexao(), 1, codigo,
                       "<eSocial><evtAdmissao><trabalhador><cpfTrab>12345678909</cpfTrab></trabalhador>"
                       "</evtAdmissao></eSocial>");
  }
  // The event of the transaction generated, signed and validated.
  std::string Gerar(const std::string& evento, std::int64_t codigo) {
    static const std::shared_ptr<ITnAssinadorXML> assinador = CriarAssinadorCertificado(
        TnCertificadoDigital::DePKCS12(CriarPKCS12AutoAssinado("EMPRESA DEMO LTDA", "senha-do-teste"), "senha-do-teste"));
    std::unique_ptr<TnControleXMLBase> controle;
    if (evento.rfind("R-", 0) == 0)
      controle = std::make_unique<TnControleXMLEFDReinf>();
    else
      controle = std::make_unique<TnControleXMLeSocial>();
    controle->SetCodigoEmpresa(1);
    controle->SetAssinador(assinador);
    return controle->GetXMLCloud(evento, codigo, kOperacaoInclusao);
  }

 private:
  std::vector<void (*)()> finalizacoes_;
};

}  // namespace bookkeeping::teste
