#include "nRuvDMEscalaVTDet_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDMEscalaVT_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMEscalaVTDet_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// The demo's scale 1 with line 101 by the days of the schedule; line 2 is
// another line of the demo's means.
class EscalaVTDetTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESCALAVTDET"});
    Semear("LINHATRANSP", {{"CODIGOLINHAVT", 2}, {"NOMELINHAVT", "Linha 202"}, {"CODIGOMEIOVT", 1},
                           {"CODIGOOUTEMP", 40}});
  }
  TnDMClientDataSet& Linhas101() {
    auto& escalas = Abrir("TnRuvDMEscalaVT");
    escalas_ = &escalas;
    EXPECT_TRUE(escalas.nClientDataSet().Locate("CODIGOESCVT", {TnValor(1)}));
    return escalas.CriarDetalhe("TnRuvDMEscalaVTDet");
  }
  std::string Gravar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] { Digitar(dm, campos); escalas_->Gravar(); });
  }
  TnDMClientDataSet* escalas_ = nullptr;
};

TEST_P(EscalaVTDetTeste, EscalaERecusasDoMestre) {
  auto& dm = Abrir("TnRuvDMEscalaVT");
  EXPECT_EQ(dm.InfoDetalhes().at(0).classe, "TnRuvDMEscalaVTDet");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"DESCRESCVT", "  "}}); dm.Gravar(); }),
            std::string("DESCRESCVT: ") + kMsgDescricaoEscalaVTNula);
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, {{"DESCRESCVT", "Só ida"}}); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOESCVT, DESCRESCVT FROM ESCALAVT ORDER BY 1"), "1,Ida e volta - Linha 101;2,Só ida;");
}

// A kind by the schedule's days needs no quantity; a fixed kind a positive
// one; any other kind is refused.
TEST_P(EscalaVTDetTeste, QuantidadesPorConforme) {
  struct Caso {
    const char *conforme, *fixa;
    std::string erro;
  };
  const Caso casos[] = {{"3", "", std::string("CONFORME: ") + kMsgConformeInvalido},
                        {"2", "0", std::string("QTDEFIXA: ") + kMsgQtdeFixaPassesZero},
                        {"2", "", std::string("QTDEFIXA: ") + kMsgQtdeFixaPassesZero},
                        {"1", "", ""}};
  auto& dm = Linhas101();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.conforme) + " " + c.fixa);
    TnParesCampo campos{{"CODIGOLINHAVT", "1"}, {"CONFORME", c.conforme}};
    if (*c.fixa) campos.push_back({"QTDEFIXA", c.fixa});
    EXPECT_EQ(Gravar(dm, campos), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOESCVT, CODIGOLINHAVT, CONFORME, QTDEUTIL, QTDEFIXA FROM ESCALAVTDET"), "1,1,1,,;");
}

// A new line counts by the schedule's days; switching to a fixed number
// empties the per-day passes at once and disables them, and back.
TEST_P(EscalaVTDetTeste, ConformeLimpaOOutroLado) {
  auto& dm = Linhas101();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("CONFORME").ComoInteger(), kConformeDiasEscala);
  for (const auto& [campo, texto] : TnParesCampo{{"CODIGOLINHAVT", "2"}, {"QTDEUTIL", "2"}, {"QTDESABADO", "1"},
                                                 {"QTDEDOMINGO", "1"}, {"QTDEFERIADO", "1"}})
    DigitarCampo(dm, campo, texto);
  EXPECT_FALSE(dm.EstadoCampo("QTDEFIXA").enabled);
  DigitarCampo(dm, "CONFORME", "2");
  for (const char* campo : {"QTDEUTIL", "QTDESABADO", "QTDEDOMINGO", "QTDEFERIADO"}) {
    EXPECT_TRUE(ds.FieldByName(campo).EhNulo()) << campo;
    EXPECT_FALSE(dm.EstadoCampo(campo).enabled) << campo;
  }
  DigitarCampo(dm, "QTDEFIXA", "44");
  EXPECT_EQ(Erro(dm, [&] { escalas_->Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CONFORME, QTDEUTIL, QTDESABADO, QTDEFIXA FROM ESCALAVTDET"), "2,,,44;");
  ASSERT_TRUE(ds.Locate("CODIGOLINHAVT", {TnValor(2)}));
  ds.Edit();
  DigitarCampo(dm, "CONFORME", "1");
  EXPECT_TRUE(ds.FieldByName("QTDEFIXA").EhNulo());
  EXPECT_TRUE(dm.EstadoCampo("QTDEUTIL").enabled);
  EXPECT_EQ(Erro(dm, [&] { escalas_->Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CONFORME, QTDEFIXA FROM ESCALAVTDET"), "1,;");
}

TEST_P(EscalaVTDetTeste, ConsultaComNomeDaLinha) {
  Semear("ESCALAVTDET", {{"CODIGOESCVT", 1}, {"CODIGOLINHAVT", 2}, {"CONFORME", 2}, {"QTDEFIXA", 40}});
  auto& dc = Abrir("TnRuvDCEscalaVTDet");
  TnClientDataSet& ds = dc.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("NOMELINHAVT").ComoString(), "Linha 202");
  EXPECT_EQ(ds.FieldByName("NOMELINHAVT").DisplayLabel, "Nome da Linha de Transporte");
}

TAVIREL_NOS_DOIS_MOTORES(EscalaVTDetTeste);

}  // namespace
}  // namespace nRuvDMEscalaVTDet_U_test
}  // namespace corvane
