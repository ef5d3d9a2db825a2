#include "nRuvDadoValorConsultaIRRFTrab_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace ostrel {
namespace nRuvDadoValorConsultaIRRFTrab_U_test {
namespace {

using Leitura = TnCodigoDemonstrativo::Leitura;

// "FP-123" gives 123, seven parts with 123 fourth give 123; three parts keep
// the default; a designated part that is no integer keeps the default (and
// is logged by the caller) instead of ending the conference.
TEST(ConsultaIRRFTrabDemonstrativo, CodigoPelaParteDesignada) {
  const struct {
    const char* id;
    Leitura leitura;
    int codigo;
  } casos[] = {{"FP-123", Leitura::Codigo, 123},
               {"A-B-C-123-E-F-G", Leitura::Codigo, 123},
               {"1-77-3-4-5", Leitura::Codigo, 77},
               {"A-B-C", Leitura::Padrao, 0},
               {"FP-12x", Leitura::NaoNumerico, 0},
               {"FP-", Leitura::NaoNumerico, 0},
               {"FP123", Leitura::SemCodigo, 0},
               {"   ", Leitura::SemCodigo, 0},
               {"", Leitura::SemCodigo, 0}};
  for (const auto& c : casos) {
    const TnCodigoDemonstrativo r = LerCodigoDemonstrativo(c.id);
    EXPECT_EQ(r.leitura, c.leitura) << c.id;
    EXPECT_EQ(r.codigo, c.codigo) << c.id;
  }
  EXPECT_EQ(LerCodigoDemonstrativo("FP-12x").parte, "12x");
  EXPECT_EQ(MensagemDemonstrativoNaoNumerico("FP-12x", 9),
            "Demonstrativo FP-12x sem código numérico: mantido o código 9");
}

// The sign of a row by person, column, receita, incidence, item type and
// structure; a worker's negative total is 0, a third party's keeps its sign.
TEST(ConsultaIRRFTrabSoma, SinalDaLinhaETotal) {
  using T = TnTipoPessoa;
  const struct {
    T tipo;
    const char* coluna;
    const char* receita;
    int incidencia, tipoEvento;
    const char* estrutura;
    int sinal;
  } casos[] = {
      {T::tpFuncionario, "VALORTAVIREL", "056107", 11, 1, "01.01.01", 1},
      {T::tpFuncionario, "VALORTAVIREL", "056107", 11, 3, "01.01.01", -1},
      {T::tpFuncionario, "VALORTAVIREL", "056107", 41, 1, "01.01.01", -1},
      {T::tpFuncionario, "VALORTAVIREL", "056107", 41, 3, "01.01.01", 1},
      {T::tpFuncionario, "VALORTAVIREL", "056107", 9, 1, "97.09.04", -1},
      {T::tpFuncionario, "VALORTAVIREL", "056107", 9, 3, "97.09.04", 1},
      {T::tpFuncionario, "VALORTAVIREL", "056107", 9, 3, "97.09.07", -1},
      {T::tpFuncionario, "VALORTAVIREL", "056107", 14, 1, "01.01.01", 0},
      {T::tpFuncionario, "VALORTAVIREL", "356201", 14, 1, "01.01.01", 1},
      {T::tpFuncionario, "VALORTAVIREL", "356201", 11, 1, "01.01.01", 0},
      {T::tpFuncionario, "VALORESOCIAL", "056107", 11, 3, "", 1},
      {T::tpTerceiro, "VALORTAVIREL", "058806", 11, 6, "", -1},
      {T::tpTerceiro, "VALORTAVIREL", "058806", 41, 1, "", 1},
      {T::tpBeneficiario, "VALORTAVIREL", "356201", 11, 3, "", 1},
  };
  for (const auto& c : casos)
    EXPECT_EQ(SinalLinhaIRRF(c.tipo, c.coluna, c.receita, c.incidencia, c.tipoEvento, c.estrutura), c.sinal)
        << c.coluna << " " << c.receita << " " << c.incidencia << " " << c.tipoEvento << " " << c.estrutura;
  const fw::TnDecimal negativo = fw::TnDecimal::Ler("-5.00").value();
  EXPECT_EQ(TotalIRRF(T::tpFuncionario, "VALORTAVIREL", negativo), fw::TnDecimal());
  EXPECT_EQ(TotalIRRF(T::tpFuncionario, "VALORESOCIAL", negativo), fw::TnDecimal());
  EXPECT_EQ(TotalIRRF(T::tpFuncionario, "VALORDEP", negativo), negativo);
  EXPECT_EQ(TotalIRRF(T::tpTerceiro, "VALORTAVIREL", negativo), negativo);
}

// The 21 order numbers once each, in listing order but the withheld tax's 8.
TEST(ConsultaIRRFTrabGrupos, OrdensUnicasEImpostoRetidoOito) {
  const auto& grupos = GruposIRRF();
  ASSERT_EQ(grupos.size(), 21u);
  std::vector<int> ordens;
  for (const auto& g : grupos) ordens.push_back(g.ordem);
  EXPECT_EQ(ordens, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
  auto ordemDe = [&](std::string_view descricao, std::string_view grupo) {
    for (const auto& g : grupos)
      if (g.descricao == descricao && g.grupo == grupo) return g.ordem;
    return 0;
  };
  EXPECT_EQ(ordemDe("Pensão Alimentícia", "Deduções"), 7);
  EXPECT_EQ(ordemDe("", "Imposto Retido"), 8);
  EXPECT_EQ(ordemDe("Diárias", "Rendimentos Isentos"), 9);
  EXPECT_EQ(LinhaLogGrupoIRRF("PegarRendimentosTrib"), "APegarRendimentosTrib     )");
  EXPECT_EQ(LinhaLogGrupoIRRF("PegarVerbaTransitRendIsen"), "APegarVerbaTransitRendIsen)");
}

TEST(ConsultaIRRFTrabDadoValor, CriadoELimpoZerado) {
  TnDadoValor v;
  EXPECT_EQ(v.Ordem(), 0);
  EXPECT_TRUE(v.Grupo().empty() && v.SubGrupo().empty() && v.DescrValor().empty());
  v.SetGrupo("Imposto Retido");
  v.SetOrdem(8);
  v.SetSubOrdem(2);
  v.SetEscrituracao(1);
  v.SetValorTavirel(fw::TnDecimal::Ler("10.5").value());
  v.SetValoreSocial(fw::TnDecimal::Ler("10.5001").value());
  EXPECT_NE(v.ValorTavirel(), v.ValoreSocial());
  v.LimparVariaveis();
  EXPECT_EQ(v.Ordem() + v.SubOrdem() + v.Escrituracao(), 0);
  EXPECT_TRUE(v.Grupo().empty());
  EXPECT_EQ(v.ValorTavirel(), fw::TnDecimal());
  EXPECT_EQ(v.ValoreSocial(), fw::TnDecimal());
}

// The contract or third party of an S-5002 row without a code in its
// identifier, looked up by CPF.
class ConsultaIRRFTrabCodigoPessoaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    for (const auto& [dono, tabela, arquivo] :
         {std::tuple{"corvane/registries/employee", "FUNCCONTRATO", "contrato.tbl"},
          std::tuple{"corvane/registries/employee", "FUNCPESSOA", "pessoa.tbl"},
          std::tuple{"corvane/registries/company", "TERCEIRO", "terceiros.tbl"},
          std::tuple{"corvane/thirdparties", "TERCEIROPGTO", "terceiropgto.tbl"}})
      fw::teste::RegistrarDeclaracoesDoFonte(dono, tabela, arquivo);
  }
  void Contrato(int codigo, const std::string& cpf, bool demitido = false) {
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", fw::TnValor(codigo)}, {"NOMEFUNC", fw::TnValor("Trab " + cpf)},
                          {"CPFFUNC", fw::TnValor(cpf)}});
    std::map<std::string, fw::TnValor> c{{"CODIGOEMPRESA", fw::TnValor(1)}, {"CODIGOFUNCCONTR", fw::TnValor(codigo)},
                                         {"CODIGOFUNCPESSOA", fw::TnValor(codigo)}};
    if (demitido) c["DATADEM"] = fw::TnValor(fw::TnData::DeAnoMesDia(2026, 5, 31));
    Semear("FUNCCONTRATO", c);
  }
  void Terceiro(int codigo, const std::string& cpf, int empresaPagante) {
    Semear("TERCEIRO", {{"CODIGOTERC", fw::TnValor(codigo)}, {"NOMETERC", fw::TnValor("Terc " + cpf)},
                        {"CPFTERC", fw::TnValor(cpf)}});
    if (empresaPagante)
      Semear("TERCEIROPGTO", {{"CODIGOEMPRESA", fw::TnValor(empresaPagante)}, {"CODIGOTERC", fw::TnValor(codigo)},
                              {"COMPET", fw::TnValor(fw::TnData::DeAnoMesDia(2026, 6, 1))}, {"SEQ", fw::TnValor(1)},
                              {"CODIGOESTAB", fw::TnValor(1)}, {"CLASSIFORGAN", fw::TnValor("1")},
                              {"DATAPGTO", fw::TnValor(fw::TnData::DeAnoMesDia(2026, 6, 5))}});
  }
};

// The identifier's code first; then the company's contract not terminated;
// then the third party of that CPF the company paid (a CPF registered twice,
// the other one paid by another company, never gives that one); else the
// default. A non-numeric designated part keeps the default with a log line.
TEST_P(ConsultaIRRFTrabCodigoPessoaTeste, CodigoPorIdentificadorOuCPF) {
  Contrato(9701, "97000000011");
  Contrato(9702, "97000000022", true);
  Terceiro(9711, "97000000022", 1);
  Terceiro(9712, "97000000033", 1);
  Terceiro(9713, "97000000033", 2);
  Terceiro(9714, "97000000044", 2);
  std::vector<std::string> log;
  const TAddLogProcesso registrar = [&log](const std::string& m) { log.push_back(m); };
  const struct {
    const char* id;
    const char* cpf;
    int codigo;
  } casos[] = {{"FP-123", "97000000011", 123},  {"A-B-C", "97000000011", 55}, {"", "97000000011", 9701},
               {"FP123", "97000000022", 9711},  {"", "97000000033", 9712},    {"", "97000000044", 55},
               {"", "97000000099", 55},         {"FP-12x", "97000000011", 55}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.id) + " " + c.cpf);
    EXPECT_EQ(ExtrairCodigoPessoaIRRF(c.id, c.cpf, 1, 55, registrar), c.codigo);
  }
  EXPECT_EQ(log, std::vector<std::string>{MensagemDemonstrativoNaoNumerico("FP-12x", 55)});
}

// The payroll's own identifiers carry the contract's eSocial registration
// ("FP202503-DEMO0077"): that contract of the company, without a log line;
// a registration of another company's contract keeps the default. A CPF
// kept with its punctuation is found by its digits, as the returns write it.
TEST_P(ConsultaIRRFTrabCodigoPessoaTeste, MatriculaDoIdentificadorECPFComPontuacao) {
  Contrato(9721, "970.000.000-55");
  Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", fw::TnValor(9722)}, {"NOMEFUNC", fw::TnValor("Trab M")},
                        {"CPFFUNC", fw::TnValor("97000000066")}});
  for (const auto& [empresa, codigo, matricula] : {std::tuple{1, 9722, "DEMO0077"}, std::tuple{2, 9723, "DEMO0088"}})
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", fw::TnValor(empresa)}, {"CODIGOFUNCCONTR", fw::TnValor(codigo)},
                            {"CODIGOFUNCPESSOA", fw::TnValor(9722)}, {"MATRICULAESOCIAL", fw::TnValor(matricula)}});
  std::vector<std::string> log;
  const TAddLogProcesso registrar = [&log](const std::string& m) { log.push_back(m); };
  EXPECT_EQ(ExtrairCodigoPessoaIRRF("FP202503-DEMO0077", "97000000066", 1, 55, registrar), 9722);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ExtrairCodigoPessoaIRRF("FP202503-DEMO0088", "97000000066", 1, 55, registrar), 55);
  EXPECT_EQ(log, std::vector<std::string>{MensagemDemonstrativoNaoNumerico("FP202503-DEMO0088", 55)});
  EXPECT_EQ(ExtrairCodigoPessoaIRRF("", "97000000055", 1, 55, registrar), 9721);
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaIRRFTrabCodigoPessoaTeste);

}  // namespace
}  // namespace nRuvDadoValorConsultaIRRFTrab_U_test
}  // namespace ostrel
