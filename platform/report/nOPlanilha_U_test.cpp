#include "nOPlanilha_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "nDMPlanilha_U.h"
#include "nFormatosPlanilha_U.h"
#include "nMotorFormulas_U.h"

namespace report {
namespace nOPlanilha_U_test {

namespace {

// A module whose company function answers without a database.
class TnPlanilhaTeste : public TnDMPlanilha {
 public:
  void EmpresaFuncao(TnResultadoFormula& resultado, const TnParametrosFuncao& parametros) override {
    resultado.AdicionarTexto("Empresa " + std::to_string(FCodigoEmpresa) + " campo " + ParametroTexto(parametros, 0));
  }
};

std::string Valor(TnControlePasta& controle, int linha) {
  const TnCelula* c = controle.Pasta().Paginas()[0].Celula(linha, 0);
  return c ? c->valor.Exibir() : std::string();
}

struct Caso {
  const char* formula;
  const char* semModulo;
  const char* comModulo;
};
const Caso kCasos[] = {
    {"=REPT(\"ab\";3)", "ababab", "ababab"},
    {"=REPT(\"ab\")", "", ""},
    {"=REPT(\"ab\";2.9)", "abab", "abab"},
    {"=gerEMP(5)", "Emp(5)", "Empresa 7 campo 5"},
    {"=GEREMP()", "Emp()", "Empresa 7 campo "},
    {"=gerPAG()", "Pag()", "Modelo"},
    {"=FORMATARDATAHORA(\"31/12/2025 08:05\";\"dd/mm/yyyy hh:nn\")", "31/12/2025 08:05", "31/12/2025 08:05"},
    {"=FORMATARDATAHORA(DATE(2025;12;31);\"d/m/yy\")", "31/12/25", "31/12/25"},
    {"=FORMATARDATAHORA(\"amanhã\";\"dd/mm/yyyy\")", "#VALUE!", "#VALUE!"},
    {"=FMTNUM(1234.5;\"9.999,99\")", "1.234,5", "1.234,5"},
    {"=FMTNUM(1234.567;\"#.##0,00\")", "1.234,57", "1.234,57"},
    {"=FMTNUM(-0.5;\"9.990,00\")", "-0,50", "-0,50"},
    {"=FMTNUM(\"x\";\"9,99\")", "#VALUE!", "#VALUE!"},
};

TnControlePasta& Preencher(TnControlePasta& controle) {
  TnPagina& p = controle.Pasta().AdicionarPagina("Modelo");
  for (int i = 0; i < static_cast<int>(std::size(kCasos)); ++i) p.DefinirTexto(i, 0, kCasos[i].formula);
  return controle;
}

TEST(FuncoesGeraisPlanilha, SemEComOModuloNaTagDaPlanilha) {
  TnRepositorioFuncoesPlanilha repositorio;
  RegistrarFuncoesGerais(repositorio);
  TnMotorFormulas motor(repositorio);

  TnControlePasta semModulo;
  motor.Recalcular(Preencher(semModulo));
  for (int i = 0; i < static_cast<int>(std::size(kCasos)); ++i)
    EXPECT_EQ(Valor(semModulo, i), kCasos[i].semModulo) << kCasos[i].formula;

  TnPlanilhaTeste dm;
  dm.FCodigoEmpresa = 7;
  TnControlePasta& controle = Preencher(dm.GetcxSpreadSheetBook());
  controle.SetTag(&dm);
  motor.Recalcular(controle);
  for (int i = 0; i < static_cast<int>(std::size(kCasos)); ++i)
    EXPECT_EQ(Valor(controle, i), kCasos[i].comModulo) << kCasos[i].formula;
}

TEST(FuncoesGeraisPlanilha, RegistradasNaOrdemComSeusIdentificadores) {
  TnRepositorioFuncoesPlanilha repositorio;
  RegistrarFuncoesGerais(repositorio);
  std::vector<std::pair<std::string, int>> registradas;
  for (const TnFuncaoPlanilha& f : repositorio.Funcoes()) {
    registradas.emplace_back(f.nome, f.identificador);
    EXPECT_EQ(f.tiposParametros, std::vector<int>(static_cast<std::size_t>(f.contagem), kParametroValorOpcional));
  }
  EXPECT_EQ(registradas, (std::vector<std::pair<std::string, int>>{
                             {"gerEMP", 2054}, {"gerPAG", 2059}, {"FORMATARDATAHORA", 2060}, {"FMTNUM", 2075}, {"REPT", 2061}}));
  EXPECT_EQ(repositorio.Achar("gerpag")->contagem, 0);
  EXPECT_THROW(RegistrarFuncoesGerais(repositorio), std::invalid_argument);
}

// A tag that is not a spreadsheet module fails with "PegarDM" appended.
TEST(FuncoesGeraisPlanilha, FalhaAoAcharOModuloLevaPegarDM) {
  TnControlePasta controle;
  TnPagina& p = controle.Pasta().AdicionarPagina("Modelo");
  TnResultadoFormula semControle(nullptr, &p, 0, 0);
  try {
    PegarDM(semControle);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "página sem planilhaPegarDM");
  }
  TnResultadoFormula resultado(&controle, &p, 0, 0);
  EXPECT_EQ(PegarDM(resultado), nullptr);
}

TEST(FormatosPlanilha, MascarasDeDataENumero) {
  const auto data = LerDataHora("2025-12-31T23:59:30");
  ASSERT_TRUE(data);
  EXPECT_EQ(FormatarDataHora(*data, "dd/mm/yyyy hh:nn:ss"), "31/12/2025 23:59:30");
  EXPECT_EQ(FormatarDataHora(*data, "'Dia' d, hh'h'mm"), "Dia 31, 23h59");
  EXPECT_FALSE(LerDataHora("31/02/2025"));
  EXPECT_FALSE(LerDataHora("31/12/2025 25:00"));
  EXPECT_EQ(FormatarNumeroMascara(1234567.891, "#.###,##"), "1.234.567,89");
  EXPECT_EQ(FormatarNumeroMascara(0.5, "#.###,##"), ",5");
  EXPECT_EQ(FormatarNumeroMascara(12, "R$ #.##0,00"), "R$ 12,00");
  EXPECT_EQ(FormatarNumeroMascara(2.5, "0"), "3");
}

}  // namespace
}  // namespace nOPlanilha_U_test
}  // namespace report
