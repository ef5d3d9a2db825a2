#include "nRuvDMTipoContrato_U.h"

#include <gtest/gtest.h>

#include "nCargosContratosTeste_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/payroll/rules/nRegistroEmpresa_U.h"
#include "nRuvDMTipoContratoEmpresa_U.h"
#include "platform/payroll/rules/nSingletonCursorTipoContrato_U.h"

namespace corvane {
namespace nRuvDMTipoContrato_U_test {

using namespace fw;
using namespace payroll;
namespace {

class RuvDMTipoContratoTeste : public teste::TnTesteCargosContratos {
 protected:
  TnRuvDMTipoContrato& Tipos() { return Abrir<TnRuvDMTipoContrato>("TnRuvDMTipoContrato"); }
  // Types each value as a person does, in order, on the row being edited.
  static void Digitando(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  // A new type with what the defaults leave open typed in.
  static void NovoTipo(TnRuvDMTipoContrato& dm, const char* descricao) {
    dm.nClientDataSet().Append();
    Digitando(dm, {{"DESCRTIPOCONTR", descricao},
                   {"CODIGOTABINSS", "1"},
                   {"PROPORCCALCULO13DIA", "0"},
                   {"PROPORCCALCULOFERIASDIA", "0"},
                   {"VINCULO", "1"}});
  }
};

TEST_P(RuvDMTipoContratoTeste, NovoTipoTemTipoECategoriaDeDoisDigitos) {
  TnRuvDMTipoContrato& dm = Tipos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("CODIGOTIPOCONTR").ComoInteger(), 1);
  EXPECT_EQ(ds.FieldByName("TIPOCONTR").ComoString(), "01");
  EXPECT_EQ(ds.FieldByName("CATEGORIA").ComoString(), "01");
  EXPECT_EQ(ds.FieldByName("CATEGESOCIAL").ComoInteger(), 101);
  EXPECT_EQ(ds.FieldByName("CALCULAVALETRANSP").ComoInteger(), 1);
  for (const char* campo : {"CALCULAINSS", "CALCULAINSSEMP", "CALCULAIRRF", "CALCULAFGTS", "CALCULAPIS", "CONSTARAIS",
                            "CONSTACAGED", "CONSTASEFIP"})
    EXPECT_EQ(ds.FieldByName(campo).ComoString(), "0") << campo;
  ds.Cancel();

  // A kind or category typed with one digit is stored with its zero.
  NovoTipo(dm, "Diretor");
  Digitando(dm, {{"TIPOCONTR", "4"}, {"CATEGORIA", "5"}});
  EXPECT_EQ(ds.FieldByName("TIPOCONTR").ComoString(), "04");
  ds.Post();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT TIPOCONTR, CATEGORIA FROM TIPOCONTRATO"), "04,05;");
  // A kind outside the list is refused.
  NovoTipo(dm, "Inválido");
  EXPECT_THROW(
      {
        DigitarCampo(dm, "TIPOCONTR", "13");
        ds.Post();
      },
      EnField);
  dm.Cancelar();
}

TEST_P(RuvDMTipoContratoTeste, DireitoDeFeriasEFGTSSeguemOTipoEOFGTS) {
  TnRuvDMTipoContrato& dm = Tipos();
  auto& ds = dm.nClientDataSet();
  NovoTipo(dm, "Empregado");
  DigitarCampo(dm, "TIPOCONTR", "02");
  try {
    ds.Post();
    ADD_FAILURE() << "saved without vacation entitlement";
  } catch (const EnField& e) {
    EXPECT_EQ(e.NomeCampo(), "CODIGODIRFERIAS");
    EXPECT_STREQ(e.what(), kMsgDireitoFeriasInvalido);
  }
  Digitando(dm, {{"CODIGODIRFERIAS", "1"}, {"CALCULAFGTS", "1"}, {"PERCFGTS", "8"}, {"PERCADICFGTS", "0,5"}});
  EXPECT_TRUE(dm.EstadoCampo("PERCFGTS").enabled);
  DigitarCampo(dm, "CALCULAFGTS", "0");  // rates go with the FGTS
  EXPECT_TRUE(ds.FieldByName("PERCFGTS").EhNulo());
  EXPECT_TRUE(ds.FieldByName("PERCADICFGTS").EhNulo());
  // Director and cooperative kinds keep no entitlement, and it is not asked.
  for (const char* tipo : {"04", "09"}) {
    Digitando(dm, {{"TIPOCONTR", "02"}, {"CODIGODIRFERIAS", "1"}, {"TIPOCONTR", tipo}});
    EXPECT_TRUE(ds.FieldByName("CODIGODIRFERIAS").EhNulo()) << tipo;
  }
  EXPECT_NO_THROW(ds.Post());
  dm.Cancelar();
  EXPECT_TRUE(TemDireitoFerias("1"));  // a one-digit kind read as a number
  EXPECT_FALSE(TemDireitoFerias("99"));
}

TEST_P(RuvDMTipoContratoTeste, CategoriaDescontinuadaPerguntaEVinculoDeveCasar) {
  struct Caso {
    int categoria;
    int vinculo;
    const char* resposta;  // nullptr: no question expected
    const char* pergunta;
    const char* resultado;  // "" saved, "abort" silently cancelled, else the field error
  };
  const Caso casos[] = {
      {308, 1, "Sim", "25/04/2023", kMsgVinculoIncompativel},
      {308, 0, "Sim", "25/04/2023", ""},
      {107, 1, "Não", "31/12/2022", "abort"},
      {108, 1, "Sim", "31/12/2022", ""},
      {101, 0, nullptr, "", kMsgVinculoIncompativel},
      {901, 1, nullptr, "", kMsgVinculoIncompativel},
      {304, 2, nullptr, "", ""},  // in neither list: any link
  };
  TnRuvDMTipoContrato& dm = Tipos();
  auto& ds = dm.nClientDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.categoria);
    auto& roteiro = Responder(c.resposta ? std::vector<std::string>{c.resposta} : std::vector<std::string>{});
    NovoTipo(dm, "Tipo");
    Digitando(dm, {{"TIPOCONTR", "04"},
                   {"CATEGESOCIAL", std::to_string(c.categoria)},
                   {"VINCULO", std::to_string(c.vinculo)}});
    std::string resultado;
    try {
      ds.Post();
    } catch (const EAbort&) {
      resultado = "abort";
    } catch (const EnField& e) {
      EXPECT_EQ(e.NomeCampo(), "VINCULO");
      resultado = e.what();
    }
    EXPECT_EQ(resultado, c.resultado);
    if (c.resposta) {
      ASSERT_EQ(roteiro.Perguntas().size(), 1u);
      EXPECT_EQ(roteiro.Perguntas()[0].texto,
                std::string(kMsgCategoriaDescontinuada) + c.pergunta + "\n" + kMsgDesejaContinuar);
      EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));
    }
    dm.Cancelar();
  }
}

TEST_P(RuvDMTipoContratoTeste, SalvarRenovaOCursorDosTiposEmTodosOsContextos) {
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 1}, {"DESCRTIPOCONTR", "Antigo"}, {"TIPOCONTR", "02"},
                                {"CATEGORIA", "01"}, {"CATEGESOCIAL", 101}, {"VINCULO", 1}, {"CODIGODIRFERIAS", 1}});
  EXPECT_EQ(PegarValorTipoContrato(1, "DESCRTIPOCONTR").ComoString(), "Antigo");
  // Another user's session holding its own copy.
  TnContextoHost outro(OutraConexao());
  {
    TnEscopoContexto escopo(outro);
    EXPECT_EQ(PegarValorTipoContrato(1, "DESCRTIPOCONTR").ComoString(), "Antigo");
  }
  TnRuvDMTipoContrato& dm = Tipos();
  auto& ds = dm.nClientDataSet();
  DigitarCampo(dm, "DESCRTIPOCONTR", "Novo");
  ds.Post();
  dm.Gravar();
  EXPECT_FALSE(TemSingletonCursorTipoContrato());
  EXPECT_EQ(PegarValorTipoContrato(1, "DESCRTIPOCONTR").ComoString(), "Novo");
  {
    TnEscopoContexto escopo(outro);
    EXPECT_EQ(PegarValorTipoContrato(1, "DESCRTIPOCONTR").ComoString(), "Novo");
    EXPECT_TRUE(PegarValorTipoContrato(9, "DESCRTIPOCONTR").EhNulo());
  }
  // The statements other modules read a type with.
  auto t3 = ExecutarSQL(kSQLTipoContrato03, {{"CODIGOTIPOCONTR", 1}});
  EXPECT_EQ(t3->FieldByName("CATEGORIA").ComoString(), "01");
  auto t4 = ExecutarSQL(kSQLTipoContrato04, {{"CODIGOTIPOCONTR", 1}});
  EXPECT_EQ(t4->FieldByName("TIPOCONTR").ComoString(), "02");
  EXPECT_EQ(t4->FieldCount(), 4);
}

TEST_P(RuvDMTipoContratoTeste, TipoPorEmpresaSoDeEmpresaValidaETipoExistente) {
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 1}, {"DESCRTIPOCONTR", "CLT"}, {"TIPOCONTR", "02"},
                                {"CATEGORIA", "01"}, {"CATEGESOCIAL", 101}, {"VINCULO", 1}});
  auto& dm = Abrir<TnRuvDMTipoContratoEmpresa>("TnRuvDMTipoContratoEmpresa");
  auto& ds = dm.nClientDataSet();
  struct Caso {
    int empresa, tipo;
    const char* campo;  // "" accepted
  };
  const Caso casos[] = {{0, 1, "CODIGOEMPRESA"}, {10000, 1, "CODIGOEMPRESA"}, {1, 5, "CODIGOTIPOCONTR"}, {1, 1, ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.empresa) + "/" + std::to_string(c.tipo));
    try {
      Digitar(dm, {{"CODIGOEMPRESA", std::to_string(c.empresa)}, {"CODIGOTIPOCONTR", std::to_string(c.tipo)}});
      EXPECT_STREQ(c.campo, "");
    } catch (const EnField& e) {
      EXPECT_EQ(e.NomeCampo(), c.campo);
      if (e.NomeCampo() == "CODIGOEMPRESA") {
        EXPECT_STREQ(e.what(), kMsgCodigoEmpresaInvalido);
      }
      ds.Cancel();
    }
  }
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOTIPOCONTR FROM TIPOCONTRATOEMPRESA"), "1,1;");
}

// The lookups of other registries offer only the company's enabled codes.
TEST_P(RuvDMTipoContratoTeste, FiltroDosRegistrosPorEmpresa) {
  EXPECT_EQ(TnTipoContratoEmpresa().PegarFiltro("DESCRTIPOCONTR = 'x'"), "DESCRTIPOCONTR = 'x'");  // no copies: all
  for (const auto& [empresa, tipo] : {std::pair{1, 3}, std::pair{1, 1}, std::pair{2, 5}})
    Semear("TIPOCONTRATOEMPRESA", {{"CODIGOEMPRESA", empresa}, {"CODIGOTIPOCONTR", tipo}});
  EXPECT_EQ(TnTipoContratoEmpresa().PegarFiltro(""), "CODIGOTIPOCONTR IN (1, 3)");
  EXPECT_EQ(TnTipoContratoEmpresa(2).PegarFiltro(" VINCULO = 1 "), "(VINCULO = 1) and CODIGOTIPOCONTR IN (5)");
  const TnData d = TnData::DeAnoMesDia(2024, 1, 1);
  ExecutarSQLDireto("INSERT INTO CARGOEMPRESA (CODIGOEMPRESA, CODIGOCARGO, DATAINICIAL, STATUS) VALUES (1, 4, :D, 2)",
                    {{"D", d}});
  EXPECT_EQ(TnCargoEmpresa().PegarFiltro(""), "CODIGOCARGO IN (0)");  // only an inactive copy
  ExecutarSQLDireto("INSERT INTO FUNCAOEMPRESA (CODIGOEMPRESA, CODIGOFUNCAO, DATAINICIAL, STATUS) VALUES (1, 2, :D, 1)",
                    {{"D", d}});
  EXPECT_EQ(TnFuncaoEmpresa(1).PegarFiltro(""), "CODIGOFUNCAO IN (2)");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMTipoContratoTeste);

}  // namespace
}  // namespace nRuvDMTipoContrato_U_test
}  // namespace corvane
