#pragma once
// For the tests of the event writers and the events' controls: the demo database of the program's
// tables on each engine and a controller of the demo company signing with
// the formal test signer. Gerar generates an event, signs it and validates
// it against its layout.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace bookkeeping::teste {

// The demo database of the program's tables.
class TnTesteBancoDemo : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    fw::teste::TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    fw::TnOpcoesEsquema opcoes;
    opcoes.demo = true;
    fw::CriarOuAtualizarEsquema(Conexao(), opcoes);
  }
};

class TnTesteEscritor : public TnTesteBancoDemo {
 protected:
  void SetUp() override {
    TnTesteBancoDemo::SetUp();
    if (IsSkipped()) return;
    controle_.SetCodigoEmpresa(1);
    controle_.SetAssinador(std::make_shared<TnAssinadorFormal>());
  }
  // Generates, signs and validates; the XML as generated.
  std::string Gerar(const std::string& evento, int operacao, std::vector<TnCampoOperacao> chave = {},
                    std::int64_t transacao = 100) {
    controle_.SetChaveEvento(std::move(chave));
    const std::string xml = controle_.GerarXML(transacao, evento, operacao);
    EXPECT_FALSE(xml.empty());
    if (xml.empty()) return xml;
    controle_.AssinarXML(evento);
    controle_.Validar();
    return xml;
  }
  TnControleXMLeSocial controle_;
};

}  // namespace bookkeeping::teste
