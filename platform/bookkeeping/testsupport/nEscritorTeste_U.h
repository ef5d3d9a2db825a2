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
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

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

// The tables the table writers read that Corvane declares, with their
// delivered and demo rows (a row file declares no table of its own: it goes
// with the next table's check). S-1010: the pay items (the delivered set,
// the demo's gratification), their processes and the key table.
inline void GarantirTabelasRubrica() {
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/payitems", "EVENTO", "catalog.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/payitems", "SELECAO", "entries.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/payitems", "SELECAO", "selections.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/payitems", "EVENTOPROCESSO", "oficial_eventos.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/payitems", "EVENTOPROCESSO", "demo_eventos.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "EVENTOPROCESSO", "processes.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALDADOSS1010", "keytables.tbl");
}
// S-1020: the tax workplaces, the companies' lists of them and the demo's workplace 1.
inline void GarantirTabelasLotacao() {
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/company", "ORGANOGRAMALOTACAO", "lotacao.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/company", "LOTACAOEMPRESA", "demo_lotacao.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/company", "LOTACAOEMPRESA", "empresa.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALDADOSS1020", "keytables.tbl");
}

// The demo's process 3 as the demo database holds it (its rows are with the
// histories, which these programs do not declare): the IRRF on the annual
// bonus suspended by an injunction during 2025, before the federal court of
// São Paulo.
inline void GravarProcessoDemonstracao(fw::TnDMConexao& conexao) {
  for (const char* c :
       {"DELETE FROM PROCESSOJUDADMINDICSUSP WHERE CODIGOEMPRESA = 1 AND CODIGOPROCESSOJUDADM = 3",
        "DELETE FROM PROCESSOJUDADM WHERE CODIGOEMPRESA = 1 AND CODIGOPROCESSOJUDADM = 3",
        "INSERT INTO PROCESSOJUDADM (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, NUMEROPROC, DESCRICAOJUDADM, MATPROC, "
        "DATAINICIALVAL, DATAFINALVAL, INDAUTORIA, UFVARA, CODIGOMUNICVARA, IDVARA) VALUES (1, 3, "
        "'00012345420254036100', 'Suspensão do IRRF sobre o abono anual', 1, '2025-01-01', '2025-12-31', 1, 'SP', "
        "3550308, 1)",
        "INSERT INTO PROCESSOJUDADMINDICSUSP (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, CODIGOINDICSUSP, DEPOSITOMONT, "
        "DECISAO, INDSUSP) VALUES (1, 3, '1', 'N', '2025-01-10', '01')"})
    fw::ExecutarSQLDireto(conexao, c);
}

// The controller's event for the key generated, signed and validated; the
// XML as generated (empty, and the case failed, when there is nothing).
inline std::string GerarAssinadoTeste(TnControleXMLBase& controle, const std::string& evento, int operacao,
                                      std::vector<TnCampoOperacao> chave, std::int64_t transacao) {
  controle.SetChaveEvento(std::move(chave));
  const std::string xml = controle.GerarXML(transacao, evento, operacao);
  EXPECT_FALSE(xml.empty());
  if (xml.empty()) return xml;
  controle.AssinarXML(evento);
  controle.Validar();
  return xml;
}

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
    return GerarAssinadoTeste(controle_, evento, operacao, std::move(chave), transacao);
  }
  TnControleXMLeSocial controle_;
};

}  // namespace bookkeeping::teste
