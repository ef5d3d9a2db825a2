#include "nRuvDMCargoEmpresa_U.h"

#include <gtest/gtest.h>

#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "nRuvDMFuncaoEmpresa_U.h"
#include "nCargosContratosTeste_U.h"

namespace corvane {
namespace nRuvDMCargoEmpresa_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

// Company 1 is still on layout 2.5, company 2 on the simplified S-1.3.
class RuvDMCopiaEmpresaTeste : public teste::TnTesteCargosContratos {
 protected:
  void SetUp() override {
    TnTesteCargosContratos::SetUp();
    if (IsSkipped()) return;
    Configurar(1, "7", "12.345.678/0001-95");
    Configurar(2, "12", "98.765.432/0001-10");
    InstalarCamadaESocialReal(Contexto());
    Semear("CBO", {{"CBO", "411005"}, {"DESCRCBO", "Auxiliar de escritório"}});
    NovoCargo(1, nullptr);
    NovoCargo(2, nullptr);
    Semear("FUNCAO", {{"CODIGOFUNCAO", 1}, {"DATAINICIAL", TnData::DeAnoMesDia(2024, 1, 1)},
                            {"DESCRFUNCAO", "Coordenação"}, {"CBO", "411005"}});
  }
  void Configurar(int empresa, const char* versao, const char* inscricao) {
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, GEROUINICIAIS, BLOQUEIOESOCIAL, "
        "TIPOINSC, INSCRFEDERAL, VERSAOLEIAUTEESOCIAL) VALUES (:E, :D, 2, '1', 1, 1, :I, :V)",
        {{"E", empresa}, {"D", TnData::DeAnoMesDia(2020, 1, 1)}, {"I", inscricao}, {"V", versao}});
  }
  static void NovaCopia(TnClientDataSet& ds, const char* campo, int codigo, int status) {
    ds.Append();
    ds.FieldByName(campo).DefinirValor(codigo);
    ds.FieldByName("DATAINICIAL").DefinirValor(TnData::DeAnoMesDia(2024, 1, 1));
    ds.FieldByName("STATUS").DefinirValor(status);
    ds.Post();
  }
  std::string Transacoes() {
    return Linhas("SELECT CODIGOEMPRESA, EVENTO, OPERACAO FROM ESOCIALTRANSACAO ORDER BY CODIGOESOCIALTRANSACAO");
  }
};

TEST_P(RuvDMCopiaEmpresaTeste, CopiaDaEmpresaRegistraOEventoAntesDoLeiauteSimplificado) {
  auto& cargos = Abrir<TnRuvDMCargoEmpresa>("TnRuvDMCargoEmpresa");
  NovaCopia(cargos.nClientDataSet(), "CODIGOCARGO", 1, 1);
  EXPECT_EQ(cargos.nClientDataSet().FieldByName("CODIGOEMPRESA").ComoInteger(), 1);  // the selection's
  cargos.Gravar();
  auto& funcoes = Abrir<TnRuvDMFuncaoEmpresa>("TnRuvDMFuncaoEmpresa");
  NovaCopia(funcoes.nClientDataSet(), "CODIGOFUNCAO", 1, 1);
  funcoes.Gravar();
  EXPECT_EQ(Transacoes(), "1,S-1030,1;1,S-1040,1;");

  // On the simplified layout nothing is recorded, and the eSocial action refuses with the event's text.
  Contexto().SetarValorExternalVar("gCodigoEmpresa", "2");
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "2");
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMCargoEmpresa");
  auto& outra = Abrir<TnRuvDMCargoEmpresa>("TnRuvDMCargoEmpresa");
  NovaCopia(outra.nClientDataSet(), "CODIGOCARGO", 1, 1);
  outra.Gravar();
  EXPECT_EQ(Transacoes(), "1,S-1030,1;1,S-1040,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA FROM CARGOEMPRESA ORDER BY 1"), "1;2;");
  try {
    outra.actGerarTransacaoeSocial();
    ADD_FAILURE() << "the action recorded on the simplified layout";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kMsgEventoS1030Desligado);
  }
}

TEST_P(RuvDMCopiaEmpresaTeste, InativarOuExcluirCopiaEmUsoERecusado) {
  ContratoComCargo(1, 1, "01/01/2024", nullptr, 1);
  ContratoComCargo(2, 2, "01/01/2023", "31/12/2023");  // terminated: job 2 is free
  struct Caso {
    const char* classe;
    const char* campo;
    int codigo;
    int status;
    const char* campoErro;  // "" when accepted
    const char* mensagem;
  };
  const Caso casos[] = {
      {"TnRuvDMCargoEmpresa", "CODIGOCARGO", 1, 2, "STATUS", kMsgInativarCargo},
      {"TnRuvDMCargoEmpresa", "CODIGOCARGO", 2, 2, "", ""},
      {"TnRuvDMCargoEmpresa", "CODIGOCARGO", 1, 1, "", ""},
      {"TnRuvDMFuncaoEmpresa", "CODIGOFUNCAO", 1, 0, "STATUS", kMsgInativarFuncao},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + std::to_string(c.codigo));
    auto& dm = Abrir<TnDMClientDataSet>(c.classe);
    try {
      NovaCopia(dm.nClientDataSet(), c.campo, c.codigo, c.status);
      dm.Gravar();
      EXPECT_STREQ(c.campoErro, "");
    } catch (const EnField& e) {
      EXPECT_EQ(e.NomeCampo(), c.campoErro);
      EXPECT_STREQ(e.what(), c.mensagem);
      dm.Cancelar();
    }
  }
  // A job title or function a history names cannot go, even of a terminated contract.
  auto& cargos = Abrir<TnRuvDMCargoEmpresa>("TnRuvDMCargoEmpresa");
  cargos.Refresh();
  ASSERT_TRUE(cargos.nClientDataSet().Locate("CODIGOCARGO", TnValores{TnValor(2)}));
  EXPECT_THROW(cargos.nClientDataSet().Delete(), std::runtime_error);
  ExecutarSQLDireto("INSERT INTO FUNCAOEMPRESA (CODIGOEMPRESA, CODIGOFUNCAO, DATAINICIAL, STATUS) VALUES (1, 1, :D, 1)",
                    {{"D", TnData::DeAnoMesDia(2024, 1, 1)}});
  auto& funcoes = Abrir<TnRuvDMFuncaoEmpresa>("TnRuvDMFuncaoEmpresa");
  funcoes.Refresh();
  ASSERT_FALSE(funcoes.nClientDataSet().IsEmpty());
  try {
    funcoes.nClientDataSet().Delete();
    ADD_FAILURE() << "a function in use was deleted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), kMsgExcluirFuncaoEmpresa);
  }
}

TEST_P(RuvDMCopiaEmpresaTeste, CodigoDaEmpresaECodigoRelativoNaMatriz) {
  auto& cargos = Abrir<TnRuvDMCargoEmpresa>("TnRuvDMCargoEmpresa");
  auto& ds = cargos.nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOEMPRESA").DefinirValor(10000);
  ds.FieldByName("CODIGOCARGO").DefinirValor(1);
  ds.FieldByName("DATAINICIAL").DefinirValor(TnData::DeAnoMesDia(2024, 1, 1));
  ds.FieldByName("STATUS").DefinirValor(1);
  try {
    ds.Post();
    ADD_FAILURE() << "company 10000 accepted";
  } catch (const EnField& e) {
    EXPECT_EQ(e.NomeCampo(), "CODIGOEMPRESA");
    EXPECT_STREQ(e.what(), kMsgCodigoEmpresaInvalido);
  }
  ds.Cancel();
  // Company 3 shares company 1's CNPJ root: its codes are relative to the head office.
  Configurar(3, "7", "12.345.678/0002-76");
  EXPECT_FALSE(cargos.EstadoCampo("CODIGOCARGORELAT").enabled);
  ds.Append();
  ds.FieldByName("CODIGOEMPRESA").DefinirValor(3);
  ds.FieldByName("CODIGOCARGO").DefinirValor(1);
  ds.FieldByName("DATAINICIAL").DefinirValor(TnData::DeAnoMesDia(2024, 1, 1));
  ds.FieldByName("STATUS").DefinirValor(1);
  ds.Post();
  EXPECT_TRUE(cargos.EstadoCampo("CODIGOCARGORELAT").enabled);
  // A job title that does not exist is refused by its lookup.
  ds.Append();
  ds.FieldByName("CODIGOCARGO").DefinirValor(77);
  ds.FieldByName("DATAINICIAL").DefinirValor(TnData::DeAnoMesDia(2024, 1, 1));
  ds.FieldByName("STATUS").DefinirValor(1);
  EXPECT_THROW(ds.Post(), EnField);
  cargos.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMCopiaEmpresaTeste);

}  // namespace
}  // namespace nRuvDMCargoEmpresa_U_test
}  // namespace corvane
