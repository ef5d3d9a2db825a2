#include "nRuvFieldExpressionsAfastamento_U.h"

#include <gtest/gtest.h>

#include <map>

#include "nSituacoesTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nSingletonCursorSituacao_U.h"

namespace corvane {
namespace nRuvFieldExpressionsAfastamento_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

class TnLinhaTeste : public ITnLinhaExpressao {
 public:
  TnValor ValorCampo(std::string_view) const override { return {}; }
  std::string EstadoModulo(std::string_view modulo) const override {
    return modulo == "TnRuvDMAfastamento" ? estado : std::string();
  }
  TnContextoHost* ContextoHost() const override { return nullptr; }
  std::string estado = "dsEdit";
};

class RuvFieldExpressionsAfastamentoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    // Types the delivered codes do not have.
    SemearSituacao(801, "14", 17);
    SemearSituacao(802, "37", 19);
    SemearSituacao(803, "18", 0);
    LiberarSingletonCursorSituacao();  // read again with the new codes
  }
  void SemearSituacao(int codigo, const char* tipo, int motivo) {
    Semear("SITUACAO", ColunasSituacaoTeste(codigo, tipo, motivo));
  }
  // The function's answer as text ("(nada)" for no value).
  static std::string Chamar(const char* nome, TnArgumentosExpressao args, const std::string& estado = "dsEdit") {
    auto f = FieldExpressionFunctions().PegarFuncao(nome);
    if (!f) return "(sem função)";
    TnLinhaTeste linha;
    linha.estado = estado;
    const TnValor v = (*f)(args, linha);
    if (v.EhNulo()) return "(nada)";
    if (v.Tipo() == TnTipoCampo::Date) return v.ComoData().EhZero() ? "(data vazia)" : v.ComoData().ParaTextoBR();
    return v.ComoString();
  }
};

TEST_P(RuvFieldExpressionsAfastamentoTeste, ResultadosPorSituacaoEDatas) {
  struct Caso {
    const char* nome;
    TnArgumentosExpressao args;
    const char* esperado;
    const char* estado = "dsEdit";
  };
  const Caso casos[] = {
      {"PEGARCODIGOSITUACAO1246", {"999"}, "1"},  // unknown: its empty type is in neither list
      {"PEGARCODIGOSITUACAO1246", {"12"}, "0"},
      {"PEGARCODIGOSITUACAO1246", {""}, "0"},
      {"PEGARCODIGOSITUACAO2799", {"999"}, "0"},
      {"PEGARCODIGOSITUACAO2799", {"5"}, "1"},  // absences
      {"PEGARCODIGOSITUACAO2799", {"17"}, "1"}, // suspension
      {"PEGARCODIGOSITUACAO0614", {""}, "(nada)"},
      {"PEGARCODIGOSITUACAO0614", {"6"}, "1"},
      {"PEGARCODIGOSITUACAO1418", {""}, "0"},
      {"PEGARCODIGOSITUACAO1418", {"801"}, "1"},
      {"PEGARCODIGOSITUACAO071246", {""}, "(nada)"},
      {"PEGARCODIGOSITUACAO071246", {"7"}, "1"},
      {"PEGARCODIGOSITUACAO03043747", {"802"}, "1"},
      {"PEGARCODIGOSITUACAO010710121346", {"10"}, "1"},
      {"PEGARCODIGOSITUACAO0107121346", {"10"}, "0"},
      {"VERIFICAHABILITAESTABILIDADE", {"", "01/01/2025"}, "(nada)"},
      {"VERIFICAHABILITAESTABILIDADE", {"4", "01/01/2025"}, "1"},
      {"VERIFICAHABILITAESTABILIDADE", {"3", ""}, "0"},
      {"ACRESCENTARDATA", {"28/02/2024", "2"}, "01/03/2024"},
      {"ACRESCENTARDATA", {"28/02/2024", ""}, "(nada)"},
      // The proposed end: sickness, 15 days.
      {"PEGARVALORDATATERMINO", {"3", "10/03/2024", "0", "15", "1"}, "24/03/2024"},
      {"PEGARVALORDATATERMINO", {"3", "10/03/2024", "0", "15", "2"}, ""},
      {"PEGARVALORDATATERMINO", {"3", "10/03/2024", "0", "", "1"}, "(data vazia)"},
      {"PEGARVALORDATATERMINO", {"8", "10/03/2024", "0", "", "1"}, "12/03/2024"},  // marriage: its 3 days
      {"PEGARVALORDATATERMINO", {"", "10/03/2024", "0", "15", "1"}, ""},
      // The proposed forecast end.
      {"PEGARVALORDATAPREVTERMINO", {"801", "01/01/2024", "0", "30", "2"}, "29/04/2024"},  // start + 119
      {"PEGARVALORDATAPREVTERMINO", {"803", "01/01/2024", "0", "2", "2"}, "05/01/2024"},   // paternity: + 4
      {"PEGARVALORDATAPREVTERMINO", {"803", "01/01/2024", "0", "10", "2"}, "10/01/2024"},  // the D rule later
      {"PEGARVALORDATAPREVTERMINO", {"3", "01/01/2024", "0", "10", "1"}, ""},
      {"PEGARVALORDATAPREVTERMINO", {"1", "01/01/2024", "0", "10", "2"}, ""},
      // Days.
      {"PEGARDIASAFAST", {"802", "01/01/2024", "0", "", "1"}, "14"},  // CLT art. 395
      {"PEGARDIASAFAST", {"3", "10/03/2024", "0", "15", "1"}, "15"},
      {"PEGARDIASAFAST", {"1", "10/03/2024", "0", "15", "1"}, "0"},   // working counts none
      {"PEGARDIASAFASTCONSULTA", {"3", "10/03/2024", "0", "19/03/2024", "", "1"}, "10"},
      {"PEGARDIASAFASTCONSULTA", {"3", "10/03/2024", "0", "19/03/2024", "12/03/2024", "2"}, "3"},
      {"PEGARDIASAFASTCONSULTA", {"3", "10/03/2024", "0", "19/03/2024", "", "0"}, "0"},
      {"PEGARCODIGOSITDIASAFAST", {"8"}, "1"},
      {"PEGARCODIGOSITDIASAFAST", {"2"}, "0"},
      {"PODEATUALIZARDIASAFAST", {"3"}, "1"},
      {"PODEATUALIZARDIASAFAST", {"3 OR 1=1"}, "0"},  // not a code: counts as 0, bound
      {"PEGARDIASLICMEDICA", {"3"}, "15"},   // SEFIP P1
      {"PEGARDIASLICMEDICA", {"14"}, "0"},   // SEFIP P3
      {"PEGARDIASLICMEDICA", {""}, "0"},
      {"VALIDARVALORDENVIARDATATERMINOESOCIAL", {"7"}, "0"},
      {"VALIDARVALORDENVIARDATATERMINOESOCIAL", {"3"}, "1"},
      {"VALIDARVALORDENVIARDATATERMINOESOCIAL", {""}, "1"},
      {"VALIDAROREQUIREDOBSERV", {""}, "0"},
      {"PEGARDATAINICIALESTABIL", {"31/12/2024"}, "01/01/2025"},
      // The end-date option: maternity (motive 17) never, even inserting.
      {"VALIDARENABLEDENVIARDATATERMINOESOCIAL", {"", "", "", "", "6", "0", "1", "TnRuvDMAfastamento"}, "0", "dsInsert"},
      {"VALIDARENABLEDENVIARDATATERMINOESOCIAL", {"", "", "", "", "10", "0", "1", "TnRuvDMAfastamento"}, "0", "dsInsert"},
      {"VALIDARENABLEDENVIARDATATERMINOESOCIAL", {"", "", "", "", "3", "0", "0", "TnRuvDMAfastamento"}, "1", "dsInsert"},
      {"VALIDARENABLEDENVIARDATATERMINOESOCIAL", {"", "", "", "", "3", "0", "0", "TnRuvDMAfastamento"}, "0"},
      {"VALIDARENABLEDENVIARDATATERMINOESOCIAL", {"", "", "", "", "3", "1", "3", "TnRuvDMAfastamento"}, "0"},
      {"VALIDARENABLEDENVIARDATATERMINOESOCIAL", {"", "", "", "", "3", "0", "3", "TnRuvDMAfastamento"}, "1"},
      {"VALIDARENABLEDENVIARDATATERMINOESOCIAL", {"", "", "", "", "12", "0", "1", "TnRuvDMAfastamento"}, "0"},
      {"PEGARCODIGOESTABIL", {"1", "1", "0", "4", "", "CODIGOESTABIL"}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nome) + "(" + (c.args.empty() ? "" : c.args.front()) + ")");
    EXPECT_EQ(Chamar(c.nome, c.args, c.estado), c.esperado);
  }
}

// The stability a union gives for the situation, through the contract's union on the start.
TEST_P(RuvFieldExpressionsAfastamentoTeste, EstabilidadeDoSindicato) {
  Esvaziar({"FUNCSINDICATO", "SINDESTABIL"});
  Semear("FUNCSINDICATO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(1)},
                           {"DATAINICIAL", TnValor(fw::teste::Data("01/01/2024"))}, {"CODIGOSIND", TnValor(1)},
                           {"SINDICALIZADO", TnValor("1")}, {"DESCMENSSIND", TnValor("0")},
                           {"DESCTAXAASSIST", TnValor("0")}});
  Semear("SINDESTABIL", {{"CODIGOSIND", TnValor(1)}, {"CODIGOSIT", TnValor(4)}, {"CODIGOESTABIL", TnValor(2)},
                         {"CODIGOMOTIVO", TnValor(5)}, {"DIAS", TnValor(365)}});
  EXPECT_EQ(Chamar("PEGARCODIGOESTABIL", {"1", "1", "0", "4", "10/03/2024", "CODIGOESTABIL"}), "2");
  EXPECT_EQ(Chamar("PEGARCODIGOESTABIL", {"1", "1", "0", "4", "10/03/2024", "CODIGOMOTIVO"}), "5");
  EXPECT_EQ(Chamar("PEGARCODIGOESTABIL", {"1", "1", "0", "4", "10/03/2024", "DATAFINALESTABIL"}), "10/03/2025");
  EXPECT_EQ(Chamar("PEGARCODIGOESTABIL", {"1", "1", "0", "3", "10/03/2024", "CODIGOESTABIL"}), "");  // none for sickness
  EXPECT_EQ(Chamar("PEGARCODIGOESTABIL", {"1", "1", "0", "4", "10/03/2023", "CODIGOESTABIL"}), "");  // before the union
}

// A library that shuts down leaves no name bound to its code.
TEST_P(RuvFieldExpressionsAfastamentoTeste, NomesRemovidosNoDesligamento) {
  const auto* funcoes = TnRuvFieldExpressionsAfastamento::Funcoes();
  const std::size_t n = TnRuvFieldExpressionsAfastamento::QuantidadeFuncoes();
  for (std::size_t i = 0; i < n; ++i) EXPECT_TRUE(FieldExpressionFunctions().TemFuncao(funcoes[i].nome)) << funcoes[i].nome;
  RemoverFuncoesAfastamento();
  for (std::size_t i = 0; i < n; ++i) EXPECT_FALSE(FieldExpressionFunctions().TemFuncao(funcoes[i].nome)) << funcoes[i].nome;
  RegistrarFuncoesAfastamento();
  EXPECT_EQ(Chamar("PEGARCODIGOSITUACAO2799", {"5"}), "1");
}

TAVIREL_NOS_DOIS_MOTORES(RuvFieldExpressionsAfastamentoTeste);

}  // namespace
}  // namespace nRuvFieldExpressionsAfastamento_U_test
}  // namespace corvane
