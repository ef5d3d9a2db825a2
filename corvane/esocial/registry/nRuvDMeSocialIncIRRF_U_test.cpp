#include "nRuvDMeSocialIncIRRF_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMeSocialIncIRRF_U_test {

using namespace fw;
namespace {

struct CasoSuspensas {
  const char* nome;
  const char* sql;
  int condicoes;  // how many times the condition is laid in
};

class SemSuspensas : public ::testing::TestWithParam<CasoSuspensas> {};

TEST_P(SemSuspensas, CondicaoAntesDeCadaOrder) {
  const CasoSuspensas& c = GetParam();
  const std::string resultado = SemIncidenciasSuspensas(c.sql);
  int achadas = 0;
  for (std::size_t p = 0; (p = resultado.find("WHERE NOT CODIGOINCIRRF IN (81,82,83,91,", p)) != std::string::npos; ++p)
    ++achadas;
  EXPECT_EQ(achadas, c.condicoes) << resultado;
  if (c.condicoes == 0) {
    EXPECT_EQ(resultado, c.sql);
  } else {
    // The codes close the list and the statement keeps its order.
    EXPECT_NE(EmMaiusculas(resultado).find("9082,9083)  ORDER BY"), std::string::npos) << resultado;
  }
}

const CasoSuspensas kCasosSuspensas[] = {
    {"OPadrao", "SELECT t_t.* from ESOCIALINCIRRF t_t ORDER BY t_t.CODIGOINCIRRF", 1},
    {"SemCaixa", "select T_T.* FROM esocialincirrf T_T order by 1", 1},
    {"DuasVezes",
     "SELECT A.* FROM (SELECT t_t.* from ESOCIALINCIRRF t_t ORDER BY 1) A UNION SELECT t_t.* "
     "from ESOCIALINCIRRF t_t ORDER BY 1",
     2},
    {"OutroApelidoFicaComoEsta", "SELECT T.* FROM ESOCIALINCIRRF T ORDER BY 1", 0},
    {"SemOrdemFicaComoEsta", "SELECT t_t.* from ESOCIALINCIRRF t_t", 0},
};
INSTANTIATE_TEST_SUITE_P(Casos, SemSuspensas, ::testing::ValuesIn(kCasosSuspensas),
                         [](const auto& info) { return std::string(info.param.nome); });

class TabelasESocialTeste : public fw::teste::TnTesteModulo {
 protected:
  void SemearIncidencias() {
    Esvaziar({"ESOCIALINCIRRF"});
    for (int codigo : {0, 11, 81, 91, 9011, 9083})
      Semear("ESOCIALINCIRRF", {{"CODIGOINCIRRF", TnValor(static_cast<std::int16_t>(codigo))},
                                {"DESCRICAO", TnValor("Incidência " + std::to_string(codigo))}});
  }
};

TEST_P(TabelasESocialTeste, IncidenciasSuspensasNuncaListadas) {
  SemearIncidencias();
  for (const char* classe : {"TnRuvDMeSocialIncIRRF", "TnRuvDCeSocialIncIRRF"}) {
    SCOPED_TRACE(classe);
    TnClientDataSet& ds = Abrir(classe).nClientDataSet();
    EXPECT_TRUE(ds.Locate("CODIGOINCIRRF", {TnValor(std::int16_t{11})}));
    EXPECT_TRUE(ds.Locate("CODIGOINCIRRF", {TnValor(std::int16_t{0})}));
    for (int suspenso : {81, 91, 9011, 9083})
      EXPECT_FALSE(ds.Locate("CODIGOINCIRRF", {TnValor(static_cast<std::int16_t>(suspenso))})) << suspenso;
  }
}

TEST_P(TabelasESocialTeste, IncidenciaSoADescricaoEEditavel) {
  SemearIncidencias();
  auto& dm = Abrir("TnRuvDMeSocialIncIRRF");
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_NE(Erro(dm, [&] { IniciarInclusao(dm); }), "");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOINCIRRF", {TnValor(std::int16_t{11})}));
  EXPECT_NE(Erro(dm, [&] { ExcluirRegistroAtual(dm); }), "");
  for (const char* campo : {"CODIGOINCIRRF", "NOVOCODIGO", "DATAINICIAL", "DATAFINAL"})
    EXPECT_FALSE(dm.CampoEditavel(campo)) << campo;
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOINCIRRF", "11"}}, {{"DESCRICAO", "Mensal"}}); }), "");
  EXPECT_EQ(Linhas("SELECT DESCRICAO FROM ESOCIALINCIRRF WHERE CODIGOINCIRRF = 11"), "Mensal;");
  EXPECT_NE(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOINCIRRF", "11"}}, {{"NOVOCODIGO", "12"}}); }), "");
}

TEST_P(TabelasESocialTeste, OcorrenciasSomenteLeitura) {
  Semear("MENSAGEMSISTEMAESOCIAL", {{"CODIGOMSGSISTEMAESOCIAL", TnValor(std::int32_t{990001})},
                                    {"DESCRICAO", TnValor(std::string(150, 'a') + std::string(150, 'b'))},
                                    {"STATUSTRANSACAOESOCIAL", TnValor(std::int16_t{3})}});
  auto& dm = Abrir("TnRuvDMMensagemSistemaESocial");
  for (TnDataSetAction a :
       {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Post, TnDataSetAction::Delete})
    EXPECT_FALSE(dm.ActionHabilitada(a)) << NomeDataSetAction(a);
  EXPECT_NE(Erro(dm, [&] { IncluirRegistro(dm, {{"CODIGOMSGSISTEMAESOCIAL", "990002"},
                                                {"STATUSTRANSACAOESOCIAL", "3"}}); }),
            "");
  EXPECT_NE(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOMSGSISTEMAESOCIAL", "990001"}}, {{"DESCRICAO", "x"}}); }),
            "");
  EXPECT_NE(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOMSGSISTEMAESOCIAL", "990001"}}); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM MENSAGEMSISTEMAESOCIAL WHERE CODIGOMSGSISTEMAESOCIAL IN (990001, 990002)"),
            "1;");
  // The lookup reads the first 200 characters only.
  TnClientDataSet& consulta = Abrir("TnRuvDCMensagemSistemaESocial").nClientDataSet();
  ASSERT_TRUE(consulta.Locate("CODIGOMSGSISTEMAESOCIAL", {TnValor(std::int32_t{990001})}));
  EXPECT_EQ(consulta.FieldByName("DESCRICAO").ComoString(), std::string(150, 'a') + std::string(50, 'b'));
}

struct CasoLogico {
  const char* valor;
  const char* erro;
};

TEST_P(TabelasESocialTeste, GerouIniciaisSoZeroOuUm) {
  const CasoLogico casos[] = {{"5", "GEROUINICIAIS: Valor lógico inválido!"}, {"S", "GEROUINICIAIS: Valor lógico inválido!"},
                              {"0", ""}, {"1", ""}};
  int tabela = 1000;
  for (const CasoLogico& c : casos) {
    SCOPED_TRACE(c.valor);
    auto& dm = Abrir("TnRuvDMFaseamentoeSocial");
    const std::string codigo = std::to_string(++tabela);
    EXPECT_EQ(Erro(dm, [&] {
                IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"TABELA", codigo}, {"CODIGOESTAB", "1"},
                                     {"GEROUINICIAIS", c.valor}});
              }),
              c.erro);
    EXPECT_EQ(Linhas("SELECT GEROUINICIAIS FROM FASEAMENTOESOCIAL WHERE TABELA = " + codigo),
              *c.erro ? "" : std::string(c.valor) + ";");
  }
  // Not typed: generated.
  auto& dm = Abrir("TnRuvDMFaseamentoeSocial");
  IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"TABELA", "2000"}, {"CODIGOESTAB", "1"}});
  EXPECT_EQ(Linhas("SELECT GEROUINICIAIS FROM FASEAMENTOESOCIAL WHERE TABELA = 2000"), "1;");
}

TEST_P(TabelasESocialTeste, MotivoDesligamentoComChaveFixaDepoisDeGravado) {
  auto& dm = Abrir("TnRuvDMeSocialMotivoDeslig");
  dm.nClientDataSet().Append();
  EXPECT_TRUE(dm.CampoEditavel("CODIGOMOTIVODESLIG"));
  dm.Cancelar();
  IncluirRegistro(dm, {{"CODIGOMOTIVODESLIG", "99"}, {"DESCRICAOMOTIVODESLIG", "Teste"}, {"DATAINICIO", "01/01/2020"}});
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOMOTIVODESLIG", {TnValor(std::int16_t{99})}));
  EXPECT_NE(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOMOTIVODESLIG", "99"}}, {{"CODIGOMOTIVODESLIG", "98"}}); }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOMOTIVODESLIG FROM ESOCIALMOTIVODESLIG WHERE CODIGOMOTIVODESLIG IN (98, 99)"), "99;");
}

TAVIREL_NOS_DOIS_MOTORES(TabelasESocialTeste);

TEST(TabelasESocialMenu, AcoesComCategoriaLegendaOrdemEDireito) {
  ConferirAcoes({
      {"TnRuvDMeSocialIncIRRF", "01 Cadastros\\030 Eventos", "Cadastro de Incidências de IRRF do eSocial", 80, true, ""},
      {"TnRuvDCeSocialIncIRRF", "01 Cadastros\\010 Gerais\\000 Consulta", "Consulta de Incidências de IRRF do eSocial",
       0, false, ""},
      {"TnRuvDMeSocialMotivoDeslig", "01 Cadastros", "eSocial - Motivo Desligamento", 100, true, ""},
      {"TnRuvDCeSocialMotivoDeslig", "01 Cadastros\\00 Consultas", "eSocial - Motivo Desligamento", 1, false, ""},
      {"TnRuvDMESOCIALMOTIVOAFASTAMENTO", "01 Cadastros", "Motivo do Afastamento", 0, false, ""},
      {"TnRuvDCESOCIALMOTIVOAFASTAMENTO", "01 Cadastros", "Consulta de Motivos do Afastamento", 0, false, ""},
      {"TnRuvDCESocialCampoDescricao", "01 Cadastros\\060 Outros",
       "Consultar - Associar campo do ESocial a sua descrição", 0, false, ""},
      {"TnRuvDCESocialValorDescricao", "01 Cadastros\\060 Outros",
       "Consultar - Associar valor do ESocial a sua descrição", 0, false, ""},
      {"TnRuvDMMensagemSistemaESocial", "01 Cadastros\\060 Outros", "Códigos de Ocorrência do eSocial", 100, true, ""},
      {"TnRuvDCMensagemSistemaESocial", "01 Cadastros\\00 Consultas", "Códigos de Ocorrência", 0, false, ""},
      {"TnRuvDMeSocialLTipoEventoHISTEMP", "01 Cadastros\\000 Consulta", "Tipos de Evento eSocial dos Históricos", 1, true, ""},
      {"TnRuvDCeSocialLTipoEventoHISTEMP", "01 Cadastros\\000 Consulta", "Tipos de Evento eSocial dos Históricos", 1, false, ""},
      {"TnRuvDMFaseamentoeSocial", "01 Cadastros\\000 Consulta", "Faseamento eSocial da Empresa", 1, true, ""},
      {"TnRuvDMeSocialFaseamento", "01 Cadastros\\000 Consulta", "Faseamento do eSocial", 1, true, ""},
      {"TnRuvDCeSocialFaseamento", "01 Cadastros\\000 Consulta", "Faseamento do eSocial", 1, false, ""},
  });
}

TEST(TabelasESocialMenu, SemMenuEOTipoDoFaseamento) {
  TnExecucaoPacote pacote(*nPacoteInfo());
  pacote.Iniciar();
  TnActionList lista;
  for (const char* classe : {"TnRuvDMBANCOSESOCIAL", "TnRuvDCBANCOSESOCIAL", "TnRuvDMESocialCampoDescricao",
                             "TnRuvDMESocialValorDescricao"}) {
    const TnMetaClasse* meta = nFindClass(classe);
    ASSERT_NE(meta, nullptr) << classe;
    meta->GerarPrincAction(lista, {}, {kModuloFolha});
    EXPECT_EQ(lista.FindAction(std::string("act") + classe), nullptr) << classe;
  }
  // The phase twin answers as an editing module, yet its menu item is a lookup's.
  const TnMetaClasse* twin = nFindClass("TnRuvDCFaseamentoeSocial");
  ASSERT_NE(twin, nullptr);
  EXPECT_EQ(twin->PegarTipoObjeto(), 1);
  twin->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDCFaseamentoeSocial");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "01 Cadastros\\000 Consulta");
  EXPECT_EQ(a->Caption(), "Faseamento eSocial da Empresa");
  EXPECT_FALSE(a->ControlaDireito());
}

}  // namespace
}  // namespace nRuvDMeSocialIncIRRF_U_test
}  // namespace corvane
