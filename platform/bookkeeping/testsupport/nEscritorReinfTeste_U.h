#pragma once
// For the tests of the EFD-Reinf writers: the demo database with the
// EFD-Reinf key tables and the demo's EFD-Reinf rows (its linked entities,
// its 03/2025 payments), and an EFD-Reinf controller of the demo company
// signing with a certificate made in memory. Gerar generates an event, signs
// it and validates it against its layout; Erro answers why it is refused.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bookkeeping/nAssinadorCertificado_U.h"
#include "platform/bookkeeping/nCertificadoAutoAssinado_U.h"
#include "platform/bookkeeping/nCertificadoDigital_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/bookkeeping/testsupport/nEscritorTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping::teste {

// The key tables of the EFD-Reinf events and the demo's EFD-Reinf rows
// (row files first: they go with the key tables' check).
inline void GarantirTabelasReinf() {
  GarantirTabelasTransacao();
  fw::teste::RegistrarDeclaracoesDoFonte("ostrel/reinf", "ESOCIALDADOSR2010", "demo_reinf.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("ostrel/reinf", "ESOCIALDADOSR2010", "demo_reinf_periodicos.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("ostrel/reinf", "ESOCIALDADOSR2010", "reinfdados.tbl");
}

inline std::shared_ptr<ITnAssinadorXML> AssinadorReinfTeste() {
  static const std::shared_ptr<ITnAssinadorXML> assinador = CriarAssinadorCertificado(
      TnCertificadoDigital::DePKCS12(CriarPKCS12AutoAssinado("EMPRESA DEMO LTDA", "senha-do-teste"), "senha-do-teste"));
  return assinador;
}

class TnTesteEscritorReinf : public TnTesteBancoDemo {
 protected:
  static void SetUpTestSuite() { GarantirTabelasReinf(); }
  void SetUp() override {
    TnTesteBancoDemo::SetUp();
    if (IsSkipped()) return;
    controle_.SetCodigoEmpresa(1);
    controle_.SetAssinador(AssinadorReinfTeste());
  }
  void Sql(std::initializer_list<const char*> comandos) {
    for (const char* c : comandos) fw::ExecutarSQLDireto(Conexao(), c);
  }
  // Generates, signs and validates; the XML as generated.
  std::string Gerar(const std::string& evento, std::vector<TnCampoOperacao> chave, std::int64_t transacao = 0,
                    int operacao = kOperacaoInclusao) {
    return GerarAssinadoTeste(controle_, evento, operacao, std::move(chave), transacao);
  }
  // The refusal's message; "gerou" when the event was made.
  std::string Erro(const std::string& evento, std::vector<TnCampoOperacao> chave, std::int64_t transacao = 0,
                   int operacao = kOperacaoInclusao) {
    controle_.SetChaveEvento(std::move(chave));
    try {
      controle_.GerarXML(transacao, evento, operacao);
    } catch (const EnGeracaoXML& e) {
      return e.what();
    }
    return "gerou";
  }
  TnControleXMLEFDReinf controle_;
};

}  // namespace bookkeeping::teste
