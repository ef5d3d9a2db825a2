#include "nRegrasDependente_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/testsupport/nFuncaoExpressaoTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace payroll {
namespace nRegrasDependente_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnData Dia(const char* br) { return *TnData::LerBR(br); }

TEST(RegrasDependente, ParentescosDeFilhoEIdadesPropostas) {
  struct Caso {
    const char* parentesco;
    bool filho;
    int salarioFamilia, impostoRenda;
  };
  const Caso casos[] = {
      {"01", true, 14, 21},  {"11", true, 14, 21},   {"13", true, 14, 21}, {"15", true, 14, 21},
      {"17", true, 14, 24},  {"18", true, 200, 200}, {"02", false, 0, 0},  {"03", false, 0, 0},
      {"21", false, 0, 0},   {"1", false, 0, 0},     {"", false, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.parentesco);
    EXPECT_EQ(EhParentescoFilho(c.parentesco), c.filho);
    EXPECT_EQ(IdadesLimitePadrao(c.parentesco).salarioFamilia, c.salarioFamilia);
    EXPECT_EQ(IdadesLimitePadrao(c.parentesco).impostoRenda, c.impostoRenda);
  }
}

// By month the dependant counts up to the month before the one in which the
// age is reached; by year up to that year's December; a death ends it first.
TEST(RegrasDependente, DataFimIRPorMesPorAnoEObito) {
  struct Caso {
    const char *nascimento, *baixa;
    int forma, limite;
    const char* fim;  // "" none
  };
  const Caso casos[] = {
      {"15/06/2004", "", kControleIRPorMes, 21, "31/05/2025"},
      {"01/06/2004", "", kControleIRPorMes, 21, "31/05/2025"},
      {"15/06/2004", "", kControleIRPorAno, 21, "31/12/2025"},
      {"15/01/2004", "", kControleIRPorMes, 21, "31/12/2024"},
      {"29/02/2004", "", kControleIRPorMes, 21, "28/02/2025"},  // 21 on 01/03/2025
      {"29/02/2004", "", kControleIRPorMes, 20, "31/01/2024"},  // 20 on 29/02/2024
      {"15/06/2004", "10/03/2020", kControleIRPorMes, 21, "10/03/2020"},
      {"15/06/2004", "10/03/2030", kControleIRPorMes, 21, "31/05/2025"},
      {"15/06/2004", "", kControleIRPorMes, 200, "31/05/2204"},
      {"15/06/2004", "", kControleIRPorMes, 0, ""},
      {"", "", kControleIRPorMes, 21, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nascimento) + " " + c.baixa + " " + std::to_string(c.forma) + "/" +
                 std::to_string(c.limite));
    const TnData nascimento = *c.nascimento ? Dia(c.nascimento) : TnData();
    const TnData baixa = *c.baixa ? Dia(c.baixa) : TnData();
    const TnData fim = DataFimIR(nascimento, baixa, c.forma, c.limite);
    EXPECT_EQ(fim.EhZero() ? std::string() : fim.ParaTextoBR(), c.fim);
  }
}

TEST(RegrasDependente, ValidarDependenteIRNaDataDeReferencia) {
  struct Caso {
    const char* referencia;
    int forma, limite;
    bool conta;
  };
  // Born on 15/06/2004: 21 on 15/06/2025.
  const Caso casos[] = {
      {"31/05/2025", kControleIRPorMes, 21, true}, {"01/06/2025", kControleIRPorMes, 21, false},
      {"31/12/2025", kControleIRPorAno, 21, true}, {"01/01/2026", kControleIRPorAno, 21, false},
      {"01/01/2026", kControleIRPorMes, 24, true}, {"14/06/2004", kControleIRPorMes, 21, false},
      {"01/01/2010", kControleIRPorMes, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.referencia) + " " + std::to_string(c.forma) + "/" + std::to_string(c.limite));
    EXPECT_EQ(ValidarDependenteIR(Dia("15/06/2004"), Dia(c.referencia), c.limite, c.forma), c.conta);
  }
}

TEST(RegrasDependente, InRangeComoNumerosOuComoTextos) {
  struct Caso {
    const char *texto, *de, *ate;
    bool dentro;
  };
  const Caso casos[] = {
      {"5", "00", "13", true}, {"0", "00", "13", true}, {"13", "00", "13", true}, {"14", "00", "13", false},
      {"-1", "00", "13", false}, {"06", "06", "10", true}, {"B", "A", "C", true}, {"D", "A", "C", false},
      {"", "00", "13", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(InRange(c.texto, c.de, c.ate), c.dentro) << c.texto;
}

// Company 1 controls vaccination and day care, company 2 neither; contract 1
// of company 1 has dependant 1 excluded from income tax in this month.
class RegrasDependenteBanco : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"CFGEMPRESARUV", "DEPENDPERIR"});
    fw::teste::InserirLinhaMinima(Conexao(), "CFGEMPRESARUV",
                              {{"CODIGOEMPRESA", 1}, {"VACINFREQ", "1"}, {"CONTROLECRECHE", "1"}});
    fw::teste::InserirLinhaMinima(Conexao(), "CFGEMPRESARUV", {{"CODIGOEMPRESA", 2}});
    const TnData mes = TnData::Hoje().InicioDoMes();
    fw::teste::InserirLinhaMinima(Conexao(), "DEPENDPERIR",
                              {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGODEPEND", 1},
                               {"DATAINICIAL", mes}, {"DATAFINAL", mes}});
    RegistrarFuncoesDependente();
  }
  void TearDown() override {
    DesregistrarFuncoesDependente();
    TnTesteBanco::TearDown();
  }
  static std::string Chamar(const char* nome, const std::vector<std::string>& args) {
    return fw::teste::ChamarFuncaoExpressao(nome, args);
  }
};

TEST_P(RegrasDependenteBanco, FuncoesDoCadastroDeDependentes) {
  const std::string crianca = TnData::Hoje().SomarAnos(-5).ParaTextoBR();
  const std::string adulto = TnData::Hoje().SomarAnos(-30).ParaTextoBR();
  struct Caso {
    const char* funcao;
    std::vector<std::string> args;
    std::string esperado;
  };
  const Caso casos[] = {
      {"PEGAVACINAFREQ", {"1", "1"}, "1"},
      {"PEGAVACINAFREQ", {"1", "2"}, "0"},
      {"PEGAVACINAFREQ", {"1", "9"}, "0"},  // no configuration
      {"PEGAVACINAFREQ", {"0", "2"}, "1"},
      {"CONTROLECRECHE", {"1", "5"}, "1"},
      {"CONTROLECRECHE", {"2", "5"}, "0"},
      {"CONTROLECRECHE", {"", ""}, "0"},
      {"PEGARDEPENDENTEIR", {"1", "2", "1", crianca, "21", "01", "1"}, "1"},
      {"PEGARDEPENDENTEIR", {"1", "1", "1", crianca, "21", "01", "1"}, "0"},  // excluded this month
      {"PEGARDEPENDENTEIR", {"1", "1", "2", crianca, "21", "01", "1"}, "1"},
      {"PEGARDEPENDENTEIR", {"1", "2", "1", adulto, "21", "01", "2"}, "0"},
      {"PEGARDEPENDENTEIR", {"1", "2", "1", adulto, "0", "02", "1"}, "0"},
      {"PEGARDEPENDENTEIR", {"1", "2", "1", crianca, "21", "", "1"}, "0"},  // no kinship
      {"PEGARDEPENDENTEIR", {"1", "2", "1", "", "21", "01", "1"}, "0"},
      {"PEGARDATAFIMIR", {"15/06/2004", "", "1", "21"}, "31/05/2025"},
      {"PEGARDATAFIMIR", {"15/06/2004", "02/02/2022", "2", "21"}, "02/02/2022"},
      {"PEGARDATAFIMIR", {"15/06/2004", "", "1", "0"}, ""},
  };
  for (const Caso& c : casos) {
    std::string args;
    for (const auto& a : c.args) args += (args.empty() ? "" : ", ") + a;
    EXPECT_EQ(Chamar(c.funcao, c.args), c.esperado) << c.funcao << "(" << args << ")";
  }
}

TEST_P(RegrasDependenteBanco, VacinacaoDaEmpresaAtivaSemEmpresaInformada) {
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
  EXPECT_EQ(Chamar("PEGAVACINAFREQ", {"1"}), "1");
  EXPECT_EQ(Chamar("PEGAVACINAFREQ", {}), "1");
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "2");
  EXPECT_EQ(Chamar("PEGAVACINAFREQ", {"1"}), "0");
}

TEST_P(RegrasDependenteBanco, ExclusaoCobreOMesDaData) {
  const TnData hoje = TnData::Hoje();
  EXPECT_TRUE(DependenteEmExclusaoIR(1, 1, 1, hoje.InicioDoMes()));
  EXPECT_TRUE(DependenteEmExclusaoIR(1, 1, 1, hoje.FimDoMes()));
  EXPECT_FALSE(DependenteEmExclusaoIR(1, 1, 1, hoje.FimDoMes().SomarDias(1)));
  EXPECT_FALSE(DependenteEmExclusaoIR(1, 1, 1, hoje.InicioDoMes().SomarDias(-1)));
  EXPECT_FALSE(DependenteEmExclusaoIR(1, 1, 2, hoje));
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(RegrasDependenteBanco);

}  // namespace nRegrasDependente_U_test
}  // namespace payroll
