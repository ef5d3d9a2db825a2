#include "nRuvDMRefeicaoEscalaDet_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMRefeicaoEscalaDet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Scale 1 with lines of meal type 1 at the demo's other company 10.
class RuvDMRefeicaoEscalaDetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"FUNCESCALAVALEREFEICAO", "REFEICAOESCALADET", "REFEICAOESCALA", "REFEICAOVALOROUTEMP", "REFEICAOTIPO"});
    Semear("REFEICAOTIPO", {{"CODIGOTIPOREFEICAO", 1}, {"DESCRTIPOREFEICAO", "Almoço"}});
    Semear("REFEICAOESCALA", {{"CODIGOESCALAREFEICAO", 1}, {"DESCRESCALAREFEICAO", "Padrão"}});
  }
  static TnParesCampo Linha(const char* conforme, const char* util, const char* sabado, const char* fixa) {
    TnParesCampo campos{{"CODIGOESCALAREFEICAO", "1"}, {"CODIGOOUTEMP", "10"}, {"CODIGOTIPOREFEICAO", "1"},
                        {"CONFORME", conforme}};
    if (*util) campos.push_back({"QTDEUTIL", util});
    if (*sabado) campos.push_back({"QTDESABADO", sabado});
    if (*fixa) campos.push_back({"QTDEFIXA", fixa});
    return campos;
  }
};

// The side CONFORME does not use is emptied before the checks, so that a
// refused line keeps it emptied; 3, a benefit's fixed value, is no meal kind.
TEST_P(RuvDMRefeicaoEscalaDetTeste, QuantidadesConformeOTipo) {
  struct Caso {
    TnParesCampo linha;
    std::string erro, gravado;  // QTDEUTIL, QTDESABADO, QTDEFIXA as left on the row
  };
  const Caso casos[] = {
      {Linha("1", "0", "0", ""), kMsgQtdeRefeicoesPorDia, "0,0,"},
      {Linha("1", "", "", ""), kMsgQtdeRefeicoesPorDia, ",,"},
      {Linha("1", "0", "1", "5"), "", "0,1,"},
      {Linha("2", "3", "", "0"), kMsgQtdeFixaRefeicoes, ",,0"},
      {Linha("2", "3", "1", ""), kMsgQtdeFixaRefeicoes, ",,"},
      {Linha("2", "3", "1", "20"), "", ",,20"},
      {Linha("3", "3", "", "20"), "CONFORME: Tipo do Conforme Inválido!", "3,,20"},
      {Linha("1", "-1", "2", ""), "QTDEUTIL: Quantidade de refeições inválido!", "-1,2,"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linha[3].second + " " + c.gravado);
    Esvaziar({"REFEICAOESCALADET"});
    auto& dm = Abrir("TnRuvDMRefeicaoEscalaDet");
    const TnClientDataSet& ds = dm.nClientDataSet();
    EXPECT_EQ(fw::teste::TnTesteModulo::Erro([&] {
                Digitar(dm, c.linha);
                dm.Gravar();
              }),
              c.erro);
    EXPECT_EQ(ds.FieldByName("QTDEUTIL").ComoString() + "," + ds.FieldByName("QTDESABADO").ComoString() + "," +
                  ds.FieldByName("QTDEFIXA").ComoString(),
              c.gravado);
    dm.Cancelar();
  }
}

// Edited under its scale: a new line is counted by the days of the scale
// and belongs to the scale's row.
TEST_P(RuvDMRefeicaoEscalaDetTeste, LinhasSobAEscala) {
  auto& escala = Abrir("TnRuvDMRefeicaoEscala");
  ASSERT_EQ(escala.InfoDetalhes().size(), 1u);
  auto& linhas = escala.CriarDetalhe(escala.InfoDetalhes().front());
  TnClientDataSet& ds = linhas.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("CONFORME").ComoInteger(), kConformeDiasEscala);
  ds.Cancel();
  EXPECT_EQ(Erro(linhas,
                 [&] {
                   Digitar(linhas, {{"CODIGOOUTEMP", "10"}, {"CODIGOTIPOREFEICAO", "1"}, {"QTDEUTIL", "1"}});
                   Digitar(linhas, {{"CODIGOOUTEMP", "10"}, {"CODIGOTIPOREFEICAO", "1"}, {"CONFORME", "2"},
                                    {"QTDEFIXA", "22"}});
                   escala.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOESCALAREFEICAO, CONFORME, QTDEUTIL, QTDEFIXA FROM REFEICAOESCALADET ORDER BY 2"),
            "1,1,1,;1,2,,22;");
  EXPECT_EQ(Erro(linhas, [&] { Digitar(linhas, {{"CODIGOOUTEMP", "99"}, {"CODIGOTIPOREFEICAO", "1"}}); }),
            "CODIGOOUTEMP: Valor inválido para Fornecedor!");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMRefeicaoEscalaDetTeste);

}  // namespace
}  // namespace nRuvDMRefeicaoEscalaDet_U_test
}  // namespace corvane
