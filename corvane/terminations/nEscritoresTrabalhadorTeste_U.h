#pragma once
// The tests of the worker's event writers (tests only) on the termination's
// eSocial fixture: a controller of the demo company signing with the formal
// test signer; Gerar makes an event of a key (or of a recorded transaction),
// signs it and validates it against its layout; Erro answers the refusal's
// message, "vazio" when the event has nothing to send.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "nRescisaoESocialTeste_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"

namespace corvane::teste {

class TnTesteEscritoresTrabalhador : public TnTesteRescisaoESocial {
 protected:
  void SetUp() override {
    TnTesteRescisaoESocial::SetUp();
    if (IsSkipped()) return;
    controle_.SetCodigoEmpresa(1);
    controle_.SetAssinador(std::make_shared<bookkeeping::teste::TnAssinadorFormal>());
  }
  void Executar(const std::vector<const char*>& comandos) {
    for (const char* c : comandos) Conexao().Executar(c);
  }
  std::string Gerar(const std::string& evento, std::vector<bookkeeping::TnCampoOperacao> chave,
                    std::int64_t transacao = 100) {
    controle_.SetChaveEvento(std::move(chave));
    const std::string xml = controle_.GerarXML(transacao, evento, bookkeeping::kOperacaoInclusao);
    EXPECT_FALSE(xml.empty());
    if (xml.empty()) return xml;
    controle_.AssinarXML(evento);
    controle_.Validar();
    return xml;
  }
  std::string Erro(const std::string& evento, std::vector<bookkeeping::TnCampoOperacao> chave) {
    controle_.SetChaveEvento(std::move(chave));
    try {
      return controle_.GerarXML(100, evento, bookkeeping::kOperacaoInclusao).empty() ? "vazio" : "";
    } catch (const bookkeeping::EnGeracaoXML& e) {
      return e.what();
    }
  }

  bookkeeping::TnControleXMLeSocial controle_;
};

}  // namespace corvane::teste
