#include "nCodigoContratoAdmissao_U.h"

#include <gtest/gtest.h>

#include "nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nExclusaoTeste_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"

namespace bookkeeping {
namespace nCodigoContratoAdmissao_U_test {

using namespace fw;
namespace {

const TnData kAdmissao = TnData::DeAnoMesDia(2026, 4, 1);

class CodigoContratoAdmissaoTeste : public teste::TnTesteExclusao {
 protected:
  static void SetUpTestSuite() {
    TnTesteExclusao::SetUpTestSuite();
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/employee", "FUNCCONTRATO", "contrato.tbl");
    fw::teste::RegistrarDeclaracoesDoFonte("corvane/admission", "FUNCCONTRATOPRE", "contratopre.tbl");
  }
  void SetUp() override {
    TnTesteExclusao::SetUp();
    if (IsSkipped()) return;
    Conexao().Executar("DELETE FROM FUNCCONTRATOPRE");
  }
  // A staged admission of the company under the code.
  void Preliminar(int contrato, const char* cpf, const char* integrado) {
    Conexao().Executar(
        "INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CPFFUNC, MATRICULAESOCIAL, NOMEFUNC, DATANASC, "
        "DATAADM, CODIGOTIPOCONTR, CATEGESOCIAL, DIACONTREXP, DIAPRORROGCONTREXP, CODIGOCARGO, INTEGRADOFUNCCONTRATO, "
        "DATAHORALCTO, ORIGEMDADO) VALUES (1, :C, :CPF, :M, 'Nova', :NASC, :ADM, 1, 101, 0, 0, 1, :I, :AGORA, 2)",
        {{"C", contrato},
         {"CPF", std::string(cpf)},
         {"M", "M" + std::to_string(contrato)},
         {"NASC", TnData::DeAnoMesDia(1999, 2, 1)},
         {"ADM", kAdmissao},
         {"I", std::string(integrado)},
         {"AGORA", TnDataHora::Agora()}});
  }
  int MaiorContrato() {
    return Conexao().Abrir("SELECT MAX(CODIGOFUNCCONTR) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1")->Fields(0).ComoInteger();
  }
};

// A code staged by an admission not yet integrated is taken; an integrated
// record's code is the contract's.
TEST_P(CodigoContratoAdmissaoTeste, CodigoDeAdmissaoEncenadaEstaEmUso) {
  const int maior = MaiorContrato();
  EXPECT_FALSE(TneSocialUtil::ExisteCodigoFuncContr(1, maior + 5));
  EXPECT_EQ(TneSocialUtil::PegarProximoCodigoFuncContr(1), maior + 1);
  Preliminar(maior + 5, "529.982.247-25", "0");
  EXPECT_TRUE(TneSocialUtil::ExisteCodigoFuncContr(1, maior + 5));
  EXPECT_EQ(TneSocialUtil::PegarProximoCodigoFuncContr(1), maior + 6);
  Preliminar(maior + 9, "111.444.777-35", "1");
  EXPECT_FALSE(TneSocialUtil::ExisteCodigoFuncContr(1, maior + 9));
  EXPECT_EQ(TneSocialUtil::PegarProximoCodigoFuncContr(1), maior + 6);
  if (maior > 0) EXPECT_TRUE(TneSocialUtil::ExisteCodigoFuncContr(1, maior));
  EXPECT_FALSE(TneSocialUtil::ExisteCodigoFuncContr(2, maior + 5));
}

TEST_P(CodigoContratoAdmissaoTeste, PreliminarDoMesmoCPFEAdmissao) {
  Preliminar(900, "529.982.247-25", "0");
  EXPECT_TRUE(TneSocialUtil::ExisteContratoPreComMesmoCPFFUNCeDataADM(1, "529.982.247-25", kAdmissao));
  EXPECT_TRUE(TneSocialUtil::ExisteContratoPreComMesmoCPFFUNCeDataADM(1, "52998224725", kAdmissao));
  EXPECT_FALSE(TneSocialUtil::ExisteContratoPreComMesmoCPFFUNCeDataADM(1, "529.982.247-25", kAdmissao.SomarDias(1)));
}

// Sent (7) or processed (8, 15) counts; validated does not.
TEST_P(CodigoContratoAdmissaoTeste, S2190QueSaiu) {
  const auto s2190 = [&](std::int64_t codigo, int status) {
    Transacao(codigo, "S-2190", status);
    Conexao().Executar("INSERT INTO ESOCIALDADOSS2190 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CPFFUNC, DATAADM, "
                       "MATRICULAESOCIAL, CODIGOFUNCCONTR) VALUES (1, :T, '52998224725', :ADM, 'M900', 900)",
                       {{"T", codigo}, {"ADM", kAdmissao}});
  };
  s2190(71, kStatusValidada);
  EXPECT_FALSE(TneSocialUtil::PegarTransacaoS2190Enviado(Conexao(), 1, "52998224725", "M900", 900));
  s2190(72, kStatusEnviada);
  EXPECT_TRUE(TneSocialUtil::PegarTransacaoS2190Enviado(Conexao(), 1, "52998224725", "M900", 900));
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOESOCIALTRANSACAO = 72",
                     {{"S", kStatusProcessadoAdvertencia}});
  EXPECT_TRUE(TneSocialUtil::PegarTransacaoS2190Enviado(Conexao(), 1, "52998224725", "M900", 900));
  EXPECT_FALSE(TneSocialUtil::PegarTransacaoS2190Enviado(Conexao(), 1, "52998224725", "M901", 900));
}

TAVIREL_NOS_DOIS_MOTORES(CodigoContratoAdmissaoTeste);

}  // namespace
}  // namespace nCodigoContratoAdmissao_U_test
}  // namespace bookkeeping
