#include "nDemoLotesESocial_U.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nListaeSocialOcorrencias_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nDemoLotesESocial_U_test {

using namespace bookkeeping;

namespace {

using namespace fw;

class DemoLotesTeste : public fw::teste::TnTesteModulo {
 protected:
  struct TnLoteDemo {
    std::int64_t lote = 0;
    int statusLote = 0;
    std::int64_t evento = 0;
    int statusEvento = 0;
    std::string recibo;
  };
  std::optional<TnLoteDemo> Lote(const char* evento) {
    auto l = Conexao().Abrir(
        "SELECT L.CODIGOESOCIALTRANSACAO, L.STATUS, E.CODIGOESOCIALTRANSACAO, E.STATUS, E.RECIBO "
        "FROM ESOCIALTRANSACAO L JOIN ESOCIALTRANSACAO E ON E.CODIGOEMPRESA = L.CODIGOEMPRESA AND "
        "E.CODIGOESOCIALTRANSACAOLOTE = L.CODIGOESOCIALTRANSACAO WHERE L.CODIGOEMPRESA = 1 AND L.OPERACAO = 6 AND "
        "L.EVENTOLOTE = :L",
        {{"L", std::string(evento)}});
    if (l->Eof()) return std::nullopt;
    return TnLoteDemo{l->Fields(0).Valor().ComoInt64(), l->Fields(1).Valor().ComoInteger(),
                      l->Fields(2).Valor().ComoInt64(), l->Fields(3).Valor().ComoInteger(), l->Fields(4).ComoString()};
  }
  std::vector<std::pair<int, int>> Ocorrencias(std::int64_t transacao) {
    std::vector<std::pair<int, int>> r;
    auto l = Conexao().Abrir(
        "SELECT SEQ, TIPO FROM ESOCIALTRANSACAORETORNO WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = :T "
        "ORDER BY SEQ",
        {{"T", transacao}});
    for (; !l->Eof(); l->Next()) r.emplace_back(l->Fields(0).Valor().ComoInteger(), l->Fields(1).Valor().ComoInteger());
    return r;
  }
};

TEST_P(DemoLotesTeste, EmpresaDemonstracaoTemSeusDoisLotesProcessados) {
  const std::regex oficial(R"([1]{1}\.\d{1}\.\d{19})");
  const auto s1000 = Lote("S-1000");
  const auto s1005 = Lote("S-1005");
  ASSERT_TRUE(s1000.has_value());
  ASSERT_TRUE(s1005.has_value());
  EXPECT_EQ(s1000->statusLote, kStatusProcessado);
  EXPECT_EQ(s1000->statusEvento, kStatusProcessado);
  EXPECT_EQ(s1005->statusEvento, kStatusProcessadoAdvertencia);
  for (const auto& l : {*s1000, *s1005}) {
    EXPECT_TRUE(std::regex_match(l.recibo, oficial)) << l.recibo;
    // What was stored reads and validates by the official layouts: the
    // envelope, the lot's processing return and the event's own return.
    for (const std::string& xml : {LerXMLTransacao(Conexao(), 1, l.lote), LerXMLTransacao(Conexao(), 1, l.lote, TnColunaXML::Retorno),
                                   LerXMLTransacao(Conexao(), 1, l.evento, TnColunaXML::Retorno)}) {
      ASSERT_FALSE(xml.empty());
      EXPECT_NO_THROW(ValidarXMLEvento(Contexto(), xml));
    }
  }
  EXPECT_TRUE(Ocorrencias(s1000->evento).empty());
  EXPECT_EQ(Ocorrencias(s1005->evento), (std::vector<std::pair<int, int>>{{1, kTipoOcorrenciaAdvertencia}}));
  // Made once: a second run finds them.
  EXPECT_EQ(GravarLotesDemonstracao(Contexto()), "");
  EXPECT_EQ(Lote("S-1000")->lote, s1000->lote);
}

TAVIREL_NOS_DOIS_MOTORES(DemoLotesTeste);

}  // namespace
}  // namespace nDemoLotesESocial_U_test
}  // namespace ostrel
