#include "nEnumeracoesTransacao_U.h"

#include <gtest/gtest.h>

#include "nESocialTransacao_U.h"
#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"

namespace bookkeeping {
namespace nEnumeracoesTransacao_U_test {

using namespace fw;

namespace {

// Every member's stored value reads back as the member, and the values and
// names are the column's value list, item for item.
template <class C>
void ConfereComALista(const char* entrada) {
  SCOPED_TRACE(entrada);
  for (auto e : C::GetEnums()) EXPECT_EQ(C::ValueToEnum(C::EnumToValue(e)), e) << C::Identificador(e);
  const auto& itens = TnDicionario::Instancia()->Entrada(entrada).nomesValores.Itens();
  ASSERT_EQ(itens.size(), C::Quantidade());
  const auto membros = C::GetEnums();
  for (std::size_t i = 0; i < itens.size(); ++i) {
    EXPECT_EQ(std::to_string(C::EnumToValue(membros[i])), itens[i].valor);
    EXPECT_EQ(C::GetName(membros[i]), itens[i].legenda);
  }
}

TEST(EnumeracoesTransacao, StoredValuesAreTheColumnsValueLists) {
  teste::GarantirTabelasTransacao();
  ConfereComALista<TnStatusTransacaoEnum>("STATUSTRANSACAOESOCIAL");
  ConfereComALista<TnOperacaoTransacaoEnum>("OPERACAOTRANSACAOESOCIAL");
  ConfereComALista<TnEscrituracaoTransacaoEnum>("ESOCIALTRANSACAO_ESCRITURACAO");
  ConfereComALista<TnTipoEnvioTransacaoEnum>("ESOCIALTRANSACAO_TIPOENVIO");
  ConfereComALista<TnOrigemDadoTransacaoEnum>("ESOCIALTRANSACAO_ORIGEMDADO");
}

TEST(EnumeracoesTransacao, ValuesAreTheLayersConstants) {
  struct Caso {
    std::int32_t valor;
    std::int32_t esperado;
  };
  const Caso casos[] = {
      {TnStatusTransacaoEnum::EnumToValue(TnStatusTransacao::stValidada), kStatusValidada},
      {TnStatusTransacaoEnum::EnumToValue(TnStatusTransacao::stNaoProcessadaDomestico), 16},
      {TnStatusTransacaoEnum::EnumToValue(TnStatusTransacao::stFalhaComunicacaoConsulta), 17},
      {TnStatusTransacaoEnum::EnumToValue(TnStatusTransacao::stNaoInformado), 99},
      {TnOperacaoTransacaoEnum::EnumToValue(TnOperacaoTransacao::opLote), kOperacaoLote},
      {TnOperacaoTransacaoEnum::EnumToValue(TnOperacaoTransacao::opZerarBaseTestes), 99},
      {TnEscrituracaoTransacaoEnum::EnumToValue(TnEscrituracaoTransacao::esDomestico), 3},
      {TnAmbienteTransacaoEnum::EnumToValue(TnAmbienteTransacao::amTodos), 0},
      {TnAmbienteTransacaoEnum::EnumToValue(TnAmbienteTransacao::amProducaoRestrita), 2},
      {TnTipoEnvioTransacaoEnum::EnumToValue(TnTipoEnvioTransacao::tePeriodico), 3},
      {TnOrigemDadoTransacaoEnum::EnumToValue(TnOrigemDadoTransacao::odAnalistaContabil), 8},
  };
  for (const auto& c : casos) EXPECT_EQ(c.valor, c.esperado);
  for (auto e : TnAmbienteTransacaoEnum::GetEnums())
    EXPECT_EQ(TnAmbienteTransacaoEnum::ValueToEnum(TnAmbienteTransacaoEnum::EnumToValue(e)), e);
  EXPECT_EQ(TnEscrituracaoTransacaoEnum::GetName(TnEscrituracaoTransacao::esEFDReinf), "EFD-Reinf");
}

TEST(EnumeracoesTransacao, UnknownValuesAndSQL) {
  EXPECT_EQ(TnStatusTransacaoEnum::ValueToEnum(19), TnStatusTransacaoEnum::kInvalido);  // "no opinion" is not stored
  EXPECT_EQ(TnOperacaoTransacaoEnum::ValueToEnum(7), TnOperacaoTransacaoEnum::kInvalido);
  EXPECT_EQ(TnStatusTransacaoEnum::ValueToEnum("15", -1), TnStatusTransacao::stProcessadoAdvertencia);
  EXPECT_EQ(TnStatusTransacaoEnum::ValorParaSQL({TnStatusTransacao::stAgendada, TnStatusTransacao::stSobDemanda},
                                                TIVALUE, 0),
            TnStatusTransacaoEnum::ValorParaSQL({TnStatusTransacao::stAgendada, TnStatusTransacao::stSobDemanda},
                                                TIVALUE, 3));
  EXPECT_NE(TnStatusTransacaoEnum::ValorParaSQL(TnStatusTransacao::stNaoInformado, TIVALUE, 0).find("99"),
            std::string::npos);
}

}  // namespace
}  // namespace nEnumeracoesTransacao_U_test
}  // namespace bookkeeping
