#include "nFuncoesLeiauteESocial_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nTabelasTransacaoTeste_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace bookkeeping {
namespace nFuncoesLeiauteESocial_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

class TnLinhaVazia : public ITnLinhaExpressao {
 public:
  TnValor ValorCampo(std::string_view) const override { return {}; }
  std::string EstadoModulo(std::string_view) const override { return {}; }
  TnContextoHost* ContextoHost() const override { return nullptr; }
};

// Company 1 on 2.5, company 2 on S-1.0, company 3 on S-1.2.
class FuncoesLeiauteESocialTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"ESOCIALCFG", "ESOCIALCFGSERVICO"});
    for (const auto& [empresa, versao] : {std::pair{1, "2.5"}, std::pair{2, "S-1.0"}, std::pair{3, "S-1.2"}})
      ExecutarSQLDireto(
          "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, BLOQUEIOESOCIAL, GEROUINICIAIS, "
          "TIPOINSC, INSCRFEDERAL, VERSAOLEIAUTEESOCIAL) VALUES (:E, :D, 2, 1, '1', 1, '12.345.678/0001-95', :V)",
          {{"E", empresa}, {"D", TnData::DeAnoMesDia(2020, 1, 1)}, {"V", versao}});
    // Company 4 moved from 2.5 onto S-1.2 on 01/06/2024.
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, BLOQUEIOESOCIAL, GEROUINICIAIS, "
        "TIPOINSC, INSCRFEDERAL, VERSAOLEIAUTEESOCIAL) SELECT 4, DATAINICIAL, TIPOAMBIENTE, BLOQUEIOESOCIAL, "
        "GEROUINICIAIS, TIPOINSC, INSCRFEDERAL, VERSAOLEIAUTEESOCIAL FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1");
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, BLOQUEIOESOCIAL, GEROUINICIAIS, "
        "TIPOINSC, INSCRFEDERAL, VERSAOLEIAUTEESOCIAL) VALUES (4, :D, 2, 1, '1', 1, '12.345.678/0001-95', 'S-1.2')",
        {{"D", TnData::DeAnoMesDia(2024, 6, 1)}});
    RegistrarFuncoesLeiauteESocial();
  }
  static bool Chamar(const char* funcao, TnArgumentosExpressao args) {
    TnLinhaVazia linha;
    return (*FieldExpressionFunctions().PegarFuncao(funcao))(args, linha).ComoBoolean();
  }
};

TEST_P(FuncoesLeiauteESocialTeste, LeiauteDaEmpresaEDataDoS0102) {
  struct Caso {
    const char* funcao;
    TnArgumentosExpressao args;
    bool resultado;
  };
  const std::string inicio = InicioLeiauteS0102().ParaTextoBR();
  const std::string vespera = InicioLeiauteS0102().SomarDias(-1).ParaTextoBR();
  const Caso casos[] = {
      {"EHLEIAUTESIMPLIFICADOESOCIAL", {"1"}, false},
      {"EHLEIAUTESIMPLIFICADOESOCIAL", {"2"}, true},
      {"EHLEIAUTESIMPLIFICADOESOCIAL", {"3"}, true},
      {"EHLEIAUTESIMPLIFICADOESOCIAL", {""}, false},
      {"EHLEIAUTESIMPLIFICADOESOCIAL", {"9"}, false},  // no configuration
      {"EHLEIAUTESIMPLIFICADOESOCIAL_01_02", {"3"}, true},  // today
      {"EHLEIAUTESIMPLIFICADOESOCIAL_01_02", {"3", inicio}, true},
      {"EHLEIAUTESIMPLIFICADOESOCIAL_01_02", {"3", vespera}, false},
      {"EHLEIAUTESIMPLIFICADOESOCIAL_01_02", {"2", inicio}, false},
      {"EHLEIAUTESIMPLIFICADOESOCIAL_01_02", {"4", "31/05/2024"}, false},  // still on 2.5 then
      {"EHLEIAUTESIMPLIFICADOESOCIAL_01_02", {"4", "01/06/2024"}, true},
      {"EHLEIAUTESIMPLIFICADOESOCIAL_01_02", {"", ""}, false},
      {"EHLEIAUTESIMPLIFICADOESOCIAL_01_02", {}, false},
  };
  for (const Caso& c : casos) {
    const std::string args = c.args.empty() ? "" : c.args[0] + (c.args.size() > 1 ? ", " + c.args[1] : "");
    EXPECT_EQ(Chamar(c.funcao, c.args), c.resultado) << c.funcao << "(" << args << ")";
  }
}

// Before S-1.2 (and for an empty company) the old layout's columns stay;
// the S-2240 requires the description of its eighteen listed agents only.
TEST_P(FuncoesLeiauteESocialTeste, ConvivenciaEDescricaoDoAgente) {
  struct Caso {
    const char* funcao;
    TnArgumentosExpressao args;
    bool resultado;
  };
  const Caso casos[] = {
      {"VALIDARDATACONVIVENCIAPROCTRAB", {"1"}, true},   // 2.5
      {"VALIDARDATACONVIVENCIAPROCTRAB", {"2"}, true},   // S-1.0
      {"VALIDARDATACONVIVENCIAPROCTRAB", {"3"}, false},  // S-1.2
      {"VALIDARDATACONVIVENCIAPROCTRAB", {""}, true},
      {"VALIDARDATACONVIVENCIAPROCTRAB", {"9"}, true},  // no configuration
      {"OBRIGADESCRICAOFATORRISCO", {"01.01.001"}, true},
      {"OBRIGADESCRICAOFATORRISCO", {"01.10.001"}, true},
      {"OBRIGADESCRICAOFATORRISCO", {"01.11.001"}, false},
      {"OBRIGADESCRICAOFATORRISCO", {"01.18.001"}, true},
      {"OBRIGADESCRICAOFATORRISCO", {"05.01.001"}, true},
      {"OBRIGADESCRICAOFATORRISCO", {"02.01.001"}, false},
      {"OBRIGADESCRICAOFATORRISCO", {"09.01.001"}, false},
      {"OBRIGADESCRICAOFATORRISCO", {""}, false},
  };
  for (const Caso& c : casos) EXPECT_EQ(Chamar(c.funcao, c.args), c.resultado) << c.funcao << "(" << c.args[0] << ")";
}

TEST_P(FuncoesLeiauteESocialTeste, CompetenciaValidaDoLeiaute) {
  EXPECT_EQ(PegarDataCompetenciaValida(1), TnData());  // 2.5
  EXPECT_EQ(PegarDataCompetenciaValida(3), InicioLeiauteS0102());
  EXPECT_EQ(PegarDataCompetenciaValida(4), TnData::DeAnoMesDia(2024, 6, 1));
  EXPECT_EQ(PegarDataCompetenciaValida(9), TnData());  // no configuration
}

// Company 3 is on S-1.2 with classification 22, company 4 on S-1.2 since
// 01/06/2024 with classification 99; company 2 has no classification.
TEST_P(FuncoesLeiauteESocialTeste, VersaoDoLeiauteEHorasDoIntermitente) {
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET CLASSIFTRIB = 22 WHERE CODIGOEMPRESA = 3");
  ExecutarSQLDireto("UPDATE ESOCIALCFG SET CLASSIFTRIB = 99 WHERE CODIGOEMPRESA = 4");
  struct Caso {
    const char* funcao;
    TnArgumentosExpressao args;
    bool resultado;
  };
  const Caso casos[] = {
      {"CONFERIRVERSAOLEIAUTE", {"3", "-1", "11"}, true},
      {"CONFERIRVERSAOLEIAUTE", {"3", "-1", "12"}, false},
      {"CONFERIRVERSAOLEIAUTE", {"1", "-1", "11"}, false},
      {"CONFERIRVERSAOLEIAUTE", {"4", "31/05/2024", "11"}, false},
      {"CONFERIRVERSAOLEIAUTE", {"4", "01/06/2024", "11"}, true},
      {"CONFERIRVERSAOLEIAUTE", {"", "-1", "11"}, false},
      {"HRSTRABINTERREQUIRED", {"3"}, true},
      {"HRSTRABINTERREQUIRED", {"4"}, false},
      {"HRSTRABINTERREQUIRED", {"2"}, false},
      {"HRSTRABINTERREQUIRED", {"9"}, false},
      {"HRSTRABINTERREQUIRED", {""}, false},
  };
  for (const Caso& c : casos) {
    std::string args;
    for (const std::string& a : c.args) args += (args.empty() ? "" : ", ") + a;
    EXPECT_EQ(Chamar(c.funcao, c.args), c.resultado) << c.funcao << "(" << args << ")";
  }
}

}  // namespace

TAVIREL_NOS_DOIS_MOTORES(FuncoesLeiauteESocialTeste);

}  // namespace nFuncoesLeiauteESocial_U_test
}  // namespace bookkeeping
