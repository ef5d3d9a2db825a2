#include "nRuvLocalizarRelacaoXML_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvLocalizarRelacaoXML_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

class LocalizarRelacaoXMLTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"IMPXMLCARGORELAC", "IMPXMLESCALARELAC", "IMPXMLSINDICATORELAC"});
  }
  static std::string Texto(const TnValor& v) { return v.EhNulo() ? "nulo" : v.ComoString(); }
};

TEST_P(LocalizarRelacaoXMLTeste, Cargo) {
  const TnValor n;
  // company, seq, imported code, name, CBO, payroll code
  const std::vector<std::vector<TnValor>> linhas{
      {1, 1, "10", "ANALISTA", "252105", 7},  {1, 2, n, "AUXILIAR", "411005", 8},
      {1, 3, "30", "GERENTE", "142105", n},   {2, 1, "40", "DIRETOR", "121005", 9},
      {1, 4, "50", "OUTRO", "252105", 11},
  };
  for (const auto& l : linhas)
    Semear("IMPXMLCARGORELAC", {{"CODIGOEMPRESA", l[0]},
                                {"SEQ", l[1]},
                                {"CODCARGOXML", l[2]},
                                {"NOMECARGO", l[3]},
                                {"CODIGOCBO", l[4]},
                                {"CODIGOCARGO", l[5]},
                                {"TIPORELACIONAMENTO", 2}});
  struct Caso {
    const char* nome;
    TnCargoImportado cargo;
    const char* esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {"pelo código importado, relacionado à mão", {"10", "ANALISTA", "252105"}, "7"},
           {"o código decide, não o CBO", {"50", "", "252105"}, "11"},
           {"sem código: nome (sem caixa) e CBO", {"", "Auxiliar", "411005"}, "8"},
           {"sem código e outro CBO", {"", "AUXILIAR", "999999"}, "nulo"},
           {"linha sem código de folha", {"30", "GERENTE", "142105"}, "nulo"},
           {"relação de outra empresa nunca usada", {"40", "DIRETOR", "121005"}, "nulo"},
           {"código desconhecido", {"99", "", ""}, "nulo"},
       }) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Texto(CargoRelacionado(Conexao(), 1, c.cargo)), c.esperado);
  }
}

TEST_P(LocalizarRelacaoXMLTeste, Escala) {
  const TnValor n;
  // company, seq, hours, journey type, partial time, description, detail, payroll code
  const std::vector<std::vector<TnValor>> linhas{
      {1, 1, 44, 2, 0, "  SEG A SEX 08-17 ", "H1", 3},
      {1, 2, n, n, n, "SEM HORAS", n, 4},
      {2, 1, 40, 2, 0, "OUTRA EMPRESA", "H9", 5},
  };
  for (const auto& l : linhas)
    Semear("IMPXMLESCALARELAC", {{"CODIGOEMPRESA", l[0]},
                                 {"SEQ", l[1]},
                                 {"QTDHRSSEM", l[2]},
                                 {"TPJORNADA", l[3]},
                                 {"TMPPARC", l[4]},
                                 {"DSCJORN", l[5]},
                                 {"DETALHEHORARIO", l[6]},
                                 {"CODIGOESCALA", l[7]}});
  struct Caso {
    const char* nome;
    TnEscalaImportada escala;
    const char* esperado;
  };
  for (const Caso& c : std::vector<Caso>{
           {"descrição com espaços em volta", {44, 2, 0, "SEG A SEX 08-17", " H1 "}, "3"},
           {"horas nulas valem 0, tipos nulos -1, detalhe nulo vazio", {0, -1, -1, "SEM HORAS", ""}, "4"},
           {"outras horas", {40, 2, 0, "SEG A SEX 08-17", "H1"}, "nulo"},
           {"outro tipo de jornada", {44, 3, 0, "SEG A SEX 08-17", "H1"}, "nulo"},
           {"relação de outra empresa nunca usada", {40, 2, 0, "OUTRA EMPRESA", "H9"}, "nulo"},
       }) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(Texto(EscalaRelacionada(Conexao(), 1, c.escala)), c.esperado);
  }
}

TEST_P(LocalizarRelacaoXMLTeste, Sindicato) {
  Semear("IMPXMLSINDICATORELAC",
         {{"CODIGOEMPRESA", 1}, {"SEQ", 1}, {"CNPJSINDCATEGPROF", "11.222.333/0001-81"}, {"CODIGOSIND", 6}});
  Semear("IMPXMLSINDICATORELAC",
         {{"CODIGOEMPRESA", 2}, {"SEQ", 1}, {"CNPJSINDCATEGPROF", "44.555.666/0001-20"}, {"CODIGOSIND", 9}});
  struct Caso {
    const char* cnpj;
    const char* esperado;
  };
  for (const Caso& c : std::vector<Caso>{{"11222333000181", "6"},
                                         {"11.222.333/0001-81", "6"},
                                         {"44555666000120", "nulo"},
                                         {"", "nulo"}}) {
    SCOPED_TRACE(c.cnpj);
    EXPECT_EQ(Texto(SindicatoRelacionado(Conexao(), 1, c.cnpj)), c.esperado);
  }
}

TAVIREL_NOS_DOIS_MOTORES(LocalizarRelacaoXMLTeste);

}  // namespace
}  // namespace nRuvLocalizarRelacaoXML_U_test
}  // namespace corvane
