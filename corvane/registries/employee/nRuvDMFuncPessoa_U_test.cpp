#include "nRuvDMFuncPessoa_U.h"

#include "nRuvDMFuncContratoRetificacao_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nAlteracaoSefip_U.h"
#include "platform/payroll/rules/nQualificacaoOnline_U.h"
#include "platform/payroll/testsupport/nServicosCadastroTeste_U.h"
#include "platform/payroll/rules/nServicosCadastro_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMFuncPessoa_U_test {

using namespace fw;
using namespace fw::teste;
using namespace bookkeeping;
using namespace payroll;
using namespace bookkeeping::teste;
namespace {

// The demo persons 1 to 4 (contracts 1 to 4 of company 1), company 1 selected.
class RuvDMFuncPessoaTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    GarantirTabelasTransacao();
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ALTERACAOSEFIP", "ESOCIALCFG", "ESOCIALTRANSACAO", "ESOCIALDADOSS2200", "ESOCIALDADOSS2300"});
    // The cases count the demo's first four persons: other demo persons go.
    Conexao().Executar("DELETE FROM FUNCCONTRATO WHERE CODIGOFUNCPESSOA > 4");
    Conexao().Executar("DELETE FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA > 4");
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  }
  void TearDown() override {
    InstalarServicoCEP(nullptr);
    InstalarServicoRFB(nullptr);
    TnTesteModulo::TearDown();
  }

  TnRuvDMFuncPessoa& Pessoas() { return Abrir<TnRuvDMFuncPessoa>(kClasseFuncPessoa); }
  // The module on the person's row, in edit.
  TnRuvDMFuncPessoa& Editar(int pessoa) {
    TnRuvDMFuncPessoa& dm = Pessoas();
    EXPECT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCPESSOA", TnValores{TnValor(pessoa)}));
    dm.nClientDataSet().Edit();
    return dm;
  }
  void Pessoa(int codigo, const std::string& nome) {
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", codigo},
                          {"NOMEFUNC", nome},
                          {"DATANASC", Data("01/01/1990")},
                          {"SIGLAESTADONASC", "SP"},
                          {"CODIGOMUNICNASC", 1}});
  }
  void Contrato(int empresa, int contrato, int pessoa, const char* dataDem = nullptr, int statusSinc = 0) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", empresa},
                                     {"CODIGOFUNCCONTR", contrato},
                                     {"MATRICULAESOCIAL", "M" + std::to_string(contrato)},
                                     {"CODIGOFUNCPESSOA", pessoa},
                                     {"STATUSSINCKIV", statusSinc},
                                     {"DATAADM", Data("01/01/2024")}};
    if (dataDem) c.emplace("DATADEM", *TnData::LerBR(dataDem));
    Semear("FUNCCONTRATO", c);
  }
  std::string Alteracoes() {
    return Linhas(
        "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOALTERSEFIP, CONTEUDOANTERIOR, ORIGEMDADO FROM ALTERACAOSEFIP "
        "ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOALTERSEFIP");
  }
  // The person tab of the retification screen on the contract's row.
  TnRuvDMFuncPessoaCompleto& AbaPessoal(int contrato) {
    auto& tela = Abrir<TnRuvDMFuncContratoRetificacao>(kClasseFuncContratoRetificacao);
    EXPECT_TRUE(LocalizarPorChave(tela.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", std::to_string(contrato)}}));
    return dynamic_cast<TnRuvDMFuncPessoaCompleto&>(tela.CriarDetalhe({.classe = kClasseFuncPessoaCompleto,
                                                                      .camposMestre = "CODIGOFUNCPESSOA",
                                                                      .camposDetalhe = "CODIGOFUNCPESSOA",
                                                                      .nome = "_FuncRet",
                                                                      .titulo = "Dados Pessoais (&1)"}));
  }
  static TnRuvDMFuncContratoRetificacao& Tela(TnDMClientDataSet& aba) {
    return dynamic_cast<TnRuvDMFuncContratoRetificacao&>(*aba.DmMaster());
  }
  void FecharTela() { InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncContratoRetificacao); }
  using TnValoresCampos = std::vector<std::pair<std::string, TnValor>>;
  // In the order given, as a person types them.
  static void Mudar(TnClientDataSet& ds, const TnValoresCampos& valores) {
    for (const auto& [campo, valor] : valores) ds.FieldByName(campo).DefinirValor(valor);
  }
};

TEST_P(RuvDMFuncPessoaTeste, UmaLinhaPorPessoaComContratoNaEmpresa) {
  Pessoa(5, "Eva Duas Vezes");
  Contrato(1, 50, 5);
  Contrato(1, 51, 5);
  Contrato(2, 52, 5);
  Pessoa(6, "Fábio Sem Contrato");
  Pessoa(7, "Gil De Outra Empresa");
  Contrato(2, 70, 7);
  TnRuvDMFuncPessoa& dm = Pessoas();
  std::string codigos;
  auto& ds = dm.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next()) codigos += ds.FieldByName("CODIGOFUNCPESSOA").ComoString() + ";";
  EXPECT_EQ(codigos, "1;2;3;4;5;");
}

TEST_P(RuvDMFuncPessoaTeste, AcaoNoMenuDosFuncionarios) {
  const TnMetaClasse* meta = nFindClass(kClasseFuncPessoa);
  ASSERT_NE(meta, nullptr);
  TnActionList lista;
  meta->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* acao = lista.FindAction("actTnRuvDMFuncPessoa");
  ASSERT_NE(acao, nullptr);
  EXPECT_EQ(acao->Categoria(), "02 Funcionários\\010 Cadastros");
  EXPECT_EQ(acao->Caption(), "Cadastro Geral");
  EXPECT_EQ(acao->Ordem(), 10);
  TnActionList semFolha;
  meta->GerarPrincAction(semFolha, {}, {kModuloFiscal});
  EXPECT_EQ(semFolha.FindAction("actTnRuvDMFuncPessoa"), nullptr);
  EXPECT_NE(nFindClass("TnRuvDCFuncPessoa"), nullptr);
  EXPECT_NE(nFindClass("TnRuvDCFuncPessoaTodos"), nullptr);
}

TEST_P(RuvDMFuncPessoaTeste, CPFPISETituloDigitadosSaoFormatadosEConferidos) {
  struct Caso {
    const char* campo;
    const char* texto;
    const char* erro;      // leaving the field
    const char* gravado;   // as stored when valid
  };
  const Caso casos[] = {
      {"CPFFUNC", "52998224725", "", "529.982.247-25"},
      {"CPFFUNC", "52998224724", "CPF inválido!", nullptr},
      {"CPFFUNC", "111.111.111-11", "CPF inválido!", nullptr},
      {"PISFUNC", "12034567899", "", "120.34567.89.9"},
      {"PISFUNC", "12034567898", "Número do PIS inválido!", nullptr},
      {"TITELEIT", "004356870906", "", "0043568709/06"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + c.texto);
    TnRuvDMFuncPessoa& dm = Editar(2);
    EXPECT_EQ(Erro([&] { DigitarCampo(dm, c.campo, c.texto); }), c.erro);
    if (c.gravado) {
      EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
      EXPECT_EQ(Linhas(std::string("SELECT ") + c.campo + " FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 2"),
                std::string(c.gravado) + ";");
    } else {
      // Kept in the field, and refused with the row on the field.
      EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), std::string(c.campo) + ": " + c.erro);
    }
  }
  // Nothing typed passes.
  TnRuvDMFuncPessoa& dm = Editar(2);
  Mudar(dm.nClientDataSet(), {{"PISFUNC", TnValor()}, {"CPFFUNC", TnValor()}});
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
}

TEST_P(RuvDMFuncPessoaTeste, RegrasDoCadastroNoSalvamento) {
  TnRuvDMFuncPessoa& dm = Editar(1);
  Mudar(dm.nClientDataSet(), {{"DATANASC", TnData::Hoje().SomarDias(1)}});
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "DATANASC: A Data de Nascimento não pode ser posterior à data atual.");
  dm.nClientDataSet().Edit();
  Mudar(dm.nClientDataSet(), {{"NOMESOCIAL", "Ana 2"}});
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "NOMESOCIAL: O Nome Social não pode conter números.");
}

TEST_P(RuvDMFuncPessoaTeste, AlteracoesSefipPorContratoEmCurso) {
  Contrato(2, 10, 1);                // another company's contract of the same person
  Contrato(1, 11, 1, "31/12/2020");  // dismissed long ago
  const TnData proximoMes = DataAlteracaoSefip().SomarMeses(1);
  Contrato(1, 12, 1, proximoMes.ParaTextoBR().c_str());               // dismissed on the first of next month
  Contrato(1, 13, 1, proximoMes.SomarDias(1).ParaTextoBR().c_str());  // dismissed later: still running
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET PISFUNC = '120.34567.89.9', CODIGOTIPOLOGRAD = 1, ENDERFUNC = 'Rua A', "
                    "NUMEROENDER = 10, BAIRROFUNC = 'Centro', SIGLAESTADO = 'SP', CODIGOMUNIC = 1, CEPFUNC = '01310-100' "
                    "WHERE CODIGOFUNCPESSOA = 1");
  TnRuvDMFuncPessoa& dm = Editar(1);
  Mudar(dm.nClientDataSet(), {{"NOMEFUNC", "Ana Souza Lima"},
                              {"PISFUNC", "170.12345.67.3"},
                              {"DATANASC", Data("15/05/1990")},
                              {"ENDERFUNC", "Rua B"},
                              {"BAIRROFUNC", "Jardim"}});
  dm.Gravar();
  std::string esperado;
  for (const char* contrato : {"1,1,", "1,13,", "2,10,"})
    esperado += std::string(contrato) + "404,Ana Souza,1;" + contrato + "405,120.34567.89.9,1;" + contrato +
                "428,14/05/1990,1;" + contrato + "999,Rua A|Centro,1;";
  EXPECT_EQ(Alteracoes(), esperado);
}

TEST_P(RuvDMFuncPessoaTeste, PISAntesVazioNaoRegistraAlteracao) {
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET PISFUNC = '000.00000.00.0' WHERE CODIGOFUNCPESSOA = 3");
  TnRuvDMFuncPessoa& dm = Editar(2);
  Mudar(dm.nClientDataSet(), {{"PISFUNC", "120.34567.89.9"}});
  dm.Gravar();
  EXPECT_EQ(Alteracoes(), "");
  // An all-zero PIS counts as none as well.
  TnRuvDMFuncPessoa& outro = Editar(3);
  outro.SetImportacao(true);  // the zeros would not pass the check
  Mudar(outro.nClientDataSet(), {{"PISFUNC", "120.34567.89.9"}});
  outro.Gravar();
  EXPECT_EQ(Alteracoes(), "");
}

TEST_P(RuvDMFuncPessoaTeste, NovoEmailMarcaOsContratosAtivosParaOPortalSemAlteracaoSefip) {
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET STATUSSINCKIV = 1 WHERE CODIGOFUNCPESSOA = 1");
  Contrato(1, 20, 1, "01/01/2024", 1);  // dismissed: not sent again
  Contrato(1, 21, 1, nullptr, 0);       // never synchronised: stays
  TnRuvDMFuncPessoa& dm = Editar(1);
  Mudar(dm.nClientDataSet(), {{"ENDERELETR", "ana@exemplo.com.br"}});
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, STATUSSINCKIV FROM FUNCCONTRATO WHERE CODIGOFUNCPESSOA = 1 "
                   "ORDER BY CODIGOFUNCCONTR"),
            "1,2;20,1;21,0;");
  EXPECT_EQ(Alteracoes(), "");
}

TEST_P(RuvDMFuncPessoaTeste, MarcaDoPortalDesfeitaComOSalvamento) {
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET STATUSSINCKIV = 1");
  TnRuvDMFuncPessoa& dm = Pessoas();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCPESSOA", TnValores{TnValor(1)}));
  ds.Edit();
  Mudar(ds, {{"NOMEFUNC", "Ana Souza Lima"}});
  ds.Post();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCPESSOA", TnValores{TnValor(2)}));
  ds.Edit();
  Mudar(ds, {{"APELIDOFUNC", "Bruninho"}});
  ds.Post();
  // Someone else removes the second person meanwhile: the save fails whole.
  ExecutarSQLDireto("DELETE FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 2");
  EXPECT_NE(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT STATUSSINCKIV FROM FUNCCONTRATO WHERE CODIGOFUNCPESSOA = 1"), "1;");
  EXPECT_EQ(Linhas("SELECT NOMEFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 1"), "Ana Souza;");
  EXPECT_EQ(Alteracoes(), "");
}

TEST_P(RuvDMFuncPessoaTeste, RetificarAlteracaoCadastralValeUmSalvamento) {
  TnRuvDMFuncPessoa& dm = Pessoas();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCPESSOA", TnValores{TnValor(3)}));
  ExecutarAcaoModulo(dm, "RetificarFuncNormal");
  EXPECT_TRUE(dm.RetificarAlteracao());
  AlterarRegistro(dm, {{"CODIGOFUNCPESSOA", "3"}}, {{"APELIDOFUNC", "Carlinha"}});
  EXPECT_EQ(Linhas("SELECT TIPOALTERACAOESOCIAL FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 3"), "3;");
  EXPECT_FALSE(dm.RetificarAlteracao());
  AlterarRegistro(dm, {{"CODIGOFUNCPESSOA", "3"}}, {{"APELIDOFUNC", "Carla"}});
  EXPECT_EQ(Linhas("SELECT TIPOALTERACAOESOCIAL FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 3"), "2;");
  // A cancel clears it too.
  ExecutarAcaoModulo(dm, "RetificarFuncNormal");
  ds.Edit();
  ds.Cancel();
  EXPECT_FALSE(dm.RetificarAlteracao());
}

TEST_P(RuvDMFuncPessoaTeste, ExclusaoPerguntaEApagaOsDadosDaPessoa) {
  Contrato(2, 30, 4);
  Semear("FUNCCARGO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 4}, {"DATAINICIAL", Data("01/03/2026")}, {"CODIGOCARGO", 1}});
  Semear("FUNCCARGO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"DATAINICIAL", Data("01/03/2026")}, {"CODIGOCARGO", 1}});
  TnRuvDMFuncPessoa& dm = Pessoas();
  TnInterlocutorRoteiro& roteiro = Responder({"Não"});
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOFUNCPESSOA", "4"}}); }), kCancelado);
  ASSERT_FALSE(roteiro.Perguntas().empty());
  EXPECT_EQ(roteiro.Perguntas().back().texto, kPerguntaExclusaoPessoa);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOFUNCPESSOA = 4"), "2;");

  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOFUNCPESSOA", "4"}}); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 4"), "0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOFUNCPESSOA = 4"), "0;");
  // The contract's histories go with it; another worker's stay.
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOFUNCCONTR FROM FUNCCARGO WHERE CODIGOFUNCCONTR IN (3, 4) ORDER BY 1"), "3;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATO"), "3;");
}

TEST_P(RuvDMFuncPessoaTeste, ExclusaoQueFalhaNaoApagaNada) {
  TnRuvDMFuncPessoa& dm = Pessoas();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCPESSOA", TnValores{TnValor(4)}));
  // The row read is no longer the one stored: the person's delete fails,
  // and the contracts deleted before it come back.
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET NOMEFUNC = 'Diego M.' WHERE CODIGOFUNCPESSOA = 4");
  Responder({"Sim"});
  EXPECT_NE(Erro(dm, [&] {
              ds.Delete();
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOFUNCPESSOA = 4"), "1;");
  EXPECT_EQ(Linhas("SELECT NOMEFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 4"), "Diego M.;");
}

TEST_P(RuvDMFuncPessoaTeste, NovaPessoaSoPelaAdmissaoForaDaImportacao) {
  TnRuvDMFuncPessoa& dm = Pessoas();
  EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Append(); }), kMsgIncluirPelaAdmissao);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPESSOA"), "4;");
}

TEST_P(RuvDMFuncPessoaTeste, ImportacaoIncluiComValoresPadrao) {
  TnRuvDMFuncPessoa& dm = Pessoas();
  dm.SetImportacao(true);
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const auto& [campo, valor] : std::map<std::string, int>{
           {"SEXO", 1}, {"RACACOR", 9}, {"ESTADOCIVIL", 1}, {"GRAUINSTR", 7}, {"NACIONALIDADE", 10}})
    EXPECT_EQ(ds.FieldByName(campo).ComoInteger(), valor) << campo;
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCPESSOA").ComoInteger(), 5);
  Mudar(ds, {{"NOMEFUNC", "Helena Nova"}, {"DATANASC", Data("02/02/2000")}, {"SIGLAESTADONASC", "SP"},
             {"CODIGOMUNICNASC", 1}});
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT NOMEFUNC, TIPOALTERACAOESOCIAL FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 5"),
            "Helena Nova,2;");
}

// Two users take the same next code: the later save writes the next free one.
TEST_P(RuvDMFuncPessoaTeste, CodigoTomadoPorOutroUsuarioGravaOSeguinte) {
  TnRuvDMFuncPessoa& dm = Pessoas();
  dm.SetImportacao(true);
  auto& ds = dm.nClientDataSet();
  ds.Append();
  ASSERT_EQ(ds.FieldByName("CODIGOFUNCPESSOA").ComoInteger(), 5);
  Mudar(ds, {{"NOMEFUNC", "Helena Nova"}, {"DATANASC", Data("02/02/2000")}, {"SIGLAESTADONASC", "SP"},
             {"CODIGOMUNICNASC", 1}});
  ds.Post();
  auto outro = OutraConexao();
  outro->Executar("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC, SIGLAESTADONASC, CODIGOMUNICNASC, "
                  "SEXO, RACACOR, DEFFISICA, DEFVISUAL, DEFAUDITIVA, DEFMENTAL, DEFINTELECTUAL, DEFREABILITADO, "
                  "DEFCOTA, BRPDHPPP, ESTADOCIVIL, GRAUINSTR, NACIONALIDADE) VALUES (5, 'Ivo Outro', :D, 'SP', 1, "
                  "1, 9, '0', '0', '0', '0', '0', '0', '0', 3, 1, 7, 10)",
                  {{"D", Data("03/03/2001")}});
  dm.Gravar();
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCPESSOA").ComoInteger(), 6);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCPESSOA, NOMEFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA > 4 ORDER BY 1"),
            "5,Ivo Outro;6,Helena Nova;");
}

TEST_P(RuvDMFuncPessoaTeste, CamposDeEstrangeiroSeguemANacionalidade) {
  struct Caso {
    int nacionalidade;
    int pais;
    int visto;
    bool estrangeiro, chegadaExigida, tempoHabilitado, paisExigido, naturalizacao;
  };
  const Caso casos[] = {
      {10, 0, 0, false, false, false, false, false},   {15, 0, 0, false, false, false, true, false},
      {20, 0, 1, true, true, true, false, true},       {21, 0, 1, true, true, true, false, false},
      {21, 1058, 1, true, true, false, false, false},  {21, 0, 6, true, false, true, false, false},
  };
  TnRuvDMFuncPessoa& dm = Editar(1);
  auto& ds = dm.nClientDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.nacionalidade) + "/" + std::to_string(c.pais) + "/" + std::to_string(c.visto));
    Mudar(ds, {{"PAISORIGEM", c.pais ? TnValor(c.pais) : TnValor()},
               {"TIPOVISTO", c.visto ? TnValor(c.visto) : TnValor()},
               {"NACIONALIDADE", c.nacionalidade}});
    for (const char* campo : {"DATACHEGADA", "TIPOVISTO", "CASADOBR", "FILHOSBR", "CARTRNE", "CODIGOORGAOEMISSORRNE"})
      EXPECT_EQ(dm.EstadoCampo(campo).enabled, c.estrangeiro) << campo;
    EXPECT_EQ(ds.FieldByName("CASADOBR").Required, c.estrangeiro);
    EXPECT_EQ(ds.FieldByName("TIPOVISTO").Required, c.estrangeiro);
    EXPECT_EQ(ds.FieldByName("DATACHEGADA").Required, c.chegadaExigida);
    EXPECT_EQ(dm.EstadoCampo("TMPRESID").enabled, c.tempoHabilitado);
    EXPECT_EQ(ds.FieldByName("PAISORIGEM").Required, c.paisExigido);
    EXPECT_EQ(dm.EstadoCampo("DATANATURAL").enabled, c.naturalizacao);
    EXPECT_EQ(ds.FieldByName("DATANATURAL").Required, c.naturalizacao);
  }
  ds.Cancel();
}

TEST_P(RuvDMFuncPessoaTeste, LeiauteSimplificadoDispensaDocumentosEPedeOPrazoDeResidencia) {
  EXPECT_FALSE(Pessoas().EstadoCampo("BRPDHPPP").enabled);  // no PPP without configuration
  Semear("ESOCIALCFG", {{"CODIGOEMPRESA", 1},
                        {"DATAINICIAL", Data("01/01/2020")},
                        {"TIPOAMBIENTE", 1},
                        {"VERSAOLEIAUTEESOCIAL", "8"},
                        {"UTILIZAPPP", "1"}});
  eSocialRuv().Recarregar();
  InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncPessoa);
  TnRuvDMFuncPessoa& dm = Editar(1);
  auto& ds = dm.nClientDataSet();
  EXPECT_TRUE(dm.EstadoCampo("BRPDHPPP").enabled);
  Mudar(ds, {{"NACIONALIDADE", 21}});
  for (const char* campo : {"CASADOBR", "FILHOSBR", "TIPOVISTO", "DATACHEGADA"})
    EXPECT_FALSE(ds.FieldByName(campo).Required) << campo;
  EXPECT_FALSE(dm.EstadoCampo("DATACHEGADA").enabled);
  EXPECT_TRUE(dm.EstadoCampo("TIPOVISTO").enabled);
  // Admitted in 2024, after the simplified layout went into production.
  EXPECT_TRUE(ds.FieldByName("TMPRESID").Required);
  Mudar(ds, {{"NUMERORG", "12345"}});
  EXPECT_FALSE(ds.FieldByName("CODIGOORGAOEMISSORRG").Required);
  ds.Cancel();
}

TEST_P(RuvDMFuncPessoaTeste, GruposDeDocumentosTudoOuNada) {
  TnRuvDMFuncPessoa& dm = Editar(1);
  auto& ds = dm.nClientDataSet();
  Mudar(ds, {{"NUMERORG", "12345"}});
  EXPECT_TRUE(ds.FieldByName("NUMERORG").Required);
  EXPECT_TRUE(ds.FieldByName("CODIGOORGAOEMISSORRG").Required);
  EXPECT_FALSE(ds.FieldByName("SIGLAESTADORG").Required);
  Mudar(ds, {{"CODIGOORGAOEMISSORRG", 3}});
  EXPECT_TRUE(ds.FieldByName("SIGLAESTADORG").Required);
  Mudar(ds, {{"NUMERORG", TnValor()}, {"CODIGOORGAOEMISSORRG", TnValor()}});
  EXPECT_FALSE(ds.FieldByName("NUMERORG").Required);
  EXPECT_FALSE(ds.FieldByName("CODIGOORGAOEMISSORRG").Required);
  // Ana's address cleared, then only its street typed.
  Mudar(ds, {{"CODIGOTIPOLOGRAD", TnValor()}, {"ENDERFUNC", TnValor()}, {"NUMEROENDER", TnValor()},
             {"SIGLAESTADO", TnValor()}, {"CODIGOMUNIC", TnValor()}, {"CEPFUNC", TnValor()}});
  EXPECT_FALSE(ds.FieldByName("CEPFUNC").Required);
  Mudar(ds, {{"ENDERFUNC", "Rua A"}});
  for (const char* campo : {"CODIGOTIPOLOGRAD", "NUMEROENDER", "SIGLAESTADO", "CODIGOMUNIC", "CEPFUNC"})
    EXPECT_TRUE(ds.FieldByName(campo).Required) << campo;
  EXPECT_NE(Erro([&] { ds.Post(); }), "");  // the rest of the address is missing
  ds.Cancel();
}

TEST_P(RuvDMFuncPessoaTeste, ReservistaConselhoEDeficiencia) {
  TnRuvDMFuncPessoa& dm = Editar(1);
  auto& ds = dm.nClientDataSet();
  Mudar(ds, {{"SEXO", 2}});
  EXPECT_FALSE(dm.EstadoCampo("CARTRESERV").enabled);
  Mudar(ds, {{"SEXO", 1}});
  EXPECT_TRUE(dm.EstadoCampo("CARTRESERV").enabled);
  EXPECT_FALSE(dm.EstadoCampo("NUMEROREGIST").enabled);
  Mudar(ds, {{"CODIGOCONSELHO", 2}});
  EXPECT_TRUE(dm.EstadoCampo("NUMEROREGIST").enabled);
  EXPECT_TRUE(ds.FieldByName("NUMEROREGIST").Required);
  Mudar(ds, {{"CODIGOCONSELHO", 0}});
  EXPECT_FALSE(dm.EstadoCampo("DATAREGIST").enabled);

  struct Caso {
    TnValoresCampos flags;
    int brpdh;
  };
  const Caso casos[] = {
      {{{"DEFFISICA", "0"}}, 3},
      {{{"DEFREABILITADO", "1"}, {"DEFFISICA", "1"}}, 1},
      {{{"DEFREABILITADO", "0"}, {"DEFFISICA", "1"}}, 2},
      {{{"DEFVISUAL", "1"}, {"DEFFISICA", "0"}}, 2},
  };
  for (const Caso& c : casos) {
    Mudar(ds, c.flags);
    EXPECT_EQ(ds.FieldByName("BRPDHPPP").ComoInteger(), c.brpdh);
  }
  EXPECT_TRUE(dm.EstadoCampo("DEFOBS").enabled);
  // Another flag leaves the mark alone.
  Mudar(ds, {{"BRPDHPPP", 3}, {"DEFVISUAL", "0"}});
  EXPECT_EQ(ds.FieldByName("BRPDHPPP").ComoInteger(), 3);
  EXPECT_FALSE(dm.EstadoCampo("DEFOBS").enabled);
  ds.Cancel();
}

TEST_P(RuvDMFuncPessoaTeste, CPFBloqueadoDepoisDeEnviadoAoESocial) {
  EXPECT_TRUE(Pessoas().EstadoCampo("CPFFUNC").enabled);
  for (int status : {0, 8}) {
    const int transacao = 100 + status;
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", 1},
                                {"CODIGOESOCIALTRANSACAO", transacao},
                                {"EVENTO", "S2200"},
                                {"STATUS", status}});
    Semear("ESOCIALDADOSS2200", {{"CODIGOEMPRESA", 1}, {"CODIGOESOCIALTRANSACAO", transacao}, {"CODIGOFUNCCONTR", 1}});
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncPessoa);
    TnRuvDMFuncPessoa& dm = Pessoas();
    ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCPESSOA", TnValores{TnValor(1)}));
    EXPECT_EQ(dm.EstadoCampo("CPFFUNC").enabled, status != 8) << status;
    ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCPESSOA", TnValores{TnValor(2)}));
    EXPECT_TRUE(dm.EstadoCampo("CPFFUNC").enabled);
  }
}

TEST_P(RuvDMFuncPessoaTeste, ConsultasExternasSoPeloServidorEQuandoHaServico) {
  TnRuvDMFuncPessoa& dm = Pessoas();
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCPESSOA", TnValores{TnValor(1)}));
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "BuscaDadosRFB"); }), kMsgServicoRFBIndisponivel);
  dm.nClientDataSet().Edit();
  Mudar(dm.nClientDataSet(), {{"CEPFUNC", TnValor()}});
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "ConsultarCEP"); }), "CEPFUNC: Informe o CEP.");
  Mudar(dm.nClientDataSet(), {{"CEPFUNC", "01310-100"}});
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "ConsultarCEP"); }), kMsgServicoCEPIndisponivel);
  InstalarServicoCEP(std::make_unique<payroll::teste::TnServicoCEPPaulista>());
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "ConsultarCEP"); }), "");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("ENDERFUNC").ComoString(), "Avenida Paulista");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("BAIRROFUNC").ComoString(), "Bela Vista");
  Mudar(dm.nClientDataSet(), {{"CEPFUNC", "99999-999"}});
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "ConsultarCEP"); }), std::string("CEPFUNC: ") + kMsgCEPNaoEncontrado);
  Mudar(dm.nClientDataSet(), {{"DATANASC", TnValor()}});
  EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, "BuscaDadosRFB"); }), std::string("DATANASC: ") + kMsgRFBSemNascimento);
  dm.nClientDataSet().Cancel();
}

TEST_P(RuvDMFuncPessoaTeste, CopiarSoNaInclusao) {
  TnRuvDMFuncPessoa& dm = Pessoas();
  TnInterlocutorRoteiro& roteiro = Responder();
  dm.ClicarBotaoCampo("NOMEFUNC");
  ASSERT_EQ(roteiro.Mensagens().size(), 1U);
  EXPECT_EQ(roteiro.Mensagens().back().texto, kMsgCopiarSoIncluindo);
  EXPECT_TRUE(roteiro.Perguntas().empty());
}

// ---------------------------------------------------------------- the retification's variants

TEST(RuvDMFuncPessoa, VariantesDaRetificacaoSemMenuComODireitoDela) {
  ConferirAcoes({{kClasseFuncPessoaCompleto, "02 Funcionários\\010 Cadastros", "Funcionários Geral (Novo)", 140, true,
                  "actTnRuvDMFuncContratoRetificacao"},
                 {kClasseFuncPessoaDet, "02 Funcionários\\010 Cadastros", "Cadastro Geral", 1, true,
                  "actTnRuvDMFuncContratoRetificacao"}});
}

// The complete variant never reads the photo (nor writes it), hides the
// head fields and lays the others out on its pages in their order; a field
// of no page is on "Outros".
TEST_P(RuvDMFuncPessoaTeste, CompletoSemFotoComOsCamposPelasPaginas) {
  const TnBlob foto{"\x89PNG foto"};
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET FOTOFUNC = :F WHERE CODIGOFUNCPESSOA = 2", {{"F", TnValor(foto)}});
  auto& dm = Abrir<TnRuvDMFuncPessoaCompleto>(kClasseFuncPessoaCompleto);
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCPESSOA", TnValores{TnValor(2)}));
  EXPECT_EQ(ds.FieldByName("FOTOFUNC").ComoString(), "");
  for (const char* c : {"CODIGOFUNCPESSOA", "NOMEFUNC", "NOMESOCIAL", "CPFFUNC", "DATANASC", "PISFUNC", "DATACADPIS",
                        "FOTOFUNC", "APELIDOFUNC"})
    EXPECT_FALSE(dm.EstadoCampo(c).visible) << c;
  struct Caso {
    const char *campo, *pagina;
  };
  for (const Caso& c : {Caso{"NUMERORG", "Documentos"}, Caso{"CATEGCARTRESERV", "Documentos"},
                        Caso{"OBSERV", "Documentos Adicionais"}, Caso{"CEPFUNC", "Endereço/Contato"},
                        Caso{"SIGLAESTADONASC", "Dados Pessoais/Nacionalidade"}, Caso{"PORTNATDATA", "Dados Pessoais/Nacionalidade"},
                        Caso{"BRPDHPPP", "Necessidades Especiais"}, Caso{"TIPOALTERACAOESOCIAL", "Outros"},
                        Caso{"NOMEFUNC", ""}})
    EXPECT_EQ(dm.GetDefinicao(c.campo).NomePage(), c.pagina) << c.campo;
  // The pages' order is the fields' order, whatever the table's.
  std::vector<int> indices;
  for (const char* c : {"NUMERORG", "CATEGCARTRESERV", "CODIGOCONSELHO", "OBSERV", "CEPFUNC", "ENDERELETR",
                        "SIGLAESTADONASC", "PORTNATDATA", "DEFFISICA", "BRPDHPPP", "TIPOALTERACAOESOCIAL"})
    indices.push_back(ds.FieldByName(c).Indice());
  EXPECT_TRUE(std::is_sorted(indices.begin(), indices.end()));
  // Saved without a screen: a cadastral retification, the photo kept.
  AlterarRegistro(dm, {{"CODIGOFUNCPESSOA", "2"}}, {{"OBSERV", "Corrigido"}});
  EXPECT_EQ(Linhas("SELECT OBSERV, TIPOALTERACAOESOCIAL FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 2"), "Corrigido,4;");
  EXPECT_EQ(Conexao().Abrir("SELECT FOTOFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 2")->Fields(0).Valor(), TnValor(foto));
}

// On the retification screen the alteration kind follows the screen's last
// row: an inclusion after it included, a cadastral retification otherwise.
TEST_P(RuvDMFuncPessoaTeste, CompletoMarcaOTipoPelaTela) {
  struct Caso {
    bool telaIncluiu;
    const char* tipo;
  };
  for (const Caso& c : {Caso{false, "4;"}, Caso{true, "1;"}}) {
    SCOPED_TRACE(c.tipo);
    auto& aba = AbaPessoal(2);
    if (c.telaIncluiu) {
      TnRuvDMFuncContratoRetificacao& tela = Tela(aba);
      tela.SetImportacao(true);
      TnClientDataSet& linha = tela.nClientDataSet();
      linha.Append();
      Mudar(linha, {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 90}, {"CODIGOFUNCPESSOA", 2}, {"NOMEFUNC", "Bruno"},
                    {"DATANASC", Data("01/01/1990")}});
      tela.Gravar();
      ASSERT_EQ(tela.StateClientDataSet(), 1);
    }
    AlterarRegistro(aba, {{"CODIGOFUNCPESSOA", "2"}}, {{"OBSERV", c.tipo}});
    EXPECT_EQ(Linhas("SELECT TIPOALTERACAOESOCIAL FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 2"), c.tipo);
    FecharTela();
  }
}

// The tab's changes to the head fields reach the screen's row being edited
// (a new birth state runs the row's values again), without overwriting what
// was typed there; a cancel in the tab takes the row's pending edit with it.
TEST_P(RuvDMFuncPessoaTeste, CompletoLevaOCabecalhoParaATela) {
  auto& aba = AbaPessoal(3);
  TnRuvDMFuncContratoRetificacao& tela = Tela(aba);
  TnClientDataSet& linha = tela.nClientDataSet();
  const std::string apelido = linha.FieldByName("APELIDOFUNC").ComoString();
  DigitarCampo(tela, "APELIDOFUNC", "Digitado");
  TnClientDataSet& ds = aba.nClientDataSet();
  ds.Edit();
  ds.FieldByName("NOMESOCIAL").DefinirValor("Social Trazido");
  DigitarCampo(aba, "SIGLAESTADONASC", "RJ");
  EXPECT_EQ(linha.FieldByName("NOMESOCIAL").ComoString(), "Social Trazido");
  EXPECT_EQ(linha.FieldByName("APELIDOFUNC").ComoString(), "Digitado");
  EXPECT_EQ(ds.FieldByName("TIPOALTERACAOESOCIAL").ComoInteger(), 4);
  ds.Cancel();
  EXPECT_EQ(linha.State(), TnDataSetState::dsBrowse);
  EXPECT_EQ(linha.FieldByName("APELIDOFUNC").ComoString(), apelido);
}

// An online qualification the screen carried out is recorded only for a
// person the tab includes, under the person's code.
TEST_P(RuvDMFuncPessoaTeste, QualificacaoGravadaSoParaPessoaIncluida) {
  struct Caso {
    bool qualificou;
    const char* gravada;
  };
  for (const Caso& c : {Caso{false, ""}, Caso{true, "5,1,Qualificado;"}}) {
    SCOPED_TRACE(c.gravada);
    Esvaziar({"ESOCIALQUALIF"});
    Conexao().Executar("DELETE FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA > 4");
    auto& aba = AbaPessoal(2);
    if (c.qualificou) {
      TeSocialQualificacaoOnline qualificacao;
      qualificacao.status = 1;
      qualificacao.observacao = "Qualificado";
      Tela(aba).GuardarQualificacao(qualificacao);
    }
    AlterarRegistro(aba, {{"CODIGOFUNCPESSOA", "2"}}, {{"OBSERV", "Visto"}});
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALQUALIF"), "0;");
    TnClientDataSet& ds = aba.nClientDataSet();
    ds.Append();
    Mudar(ds, {{"CODIGOFUNCPESSOA", 5}, {"NOMEFUNC", "Helena Nova"}, {"DATANASC", Data("02/02/2000")},
               {"SIGLAESTADONASC", "SP"}, {"CODIGOMUNICNASC", 1}});
    EXPECT_EQ(Erro(aba, [&] { aba.Gravar(); }), "");
    EXPECT_EQ(Linhas("SELECT CODIGOFUNCPESSOA, STATUS, OBS FROM ESOCIALQUALIF"), c.gravada);
    EXPECT_EQ(Linhas("SELECT NOMEFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 5 AND FOTOFUNC IS NULL"), "Helena Nova;");
    FecharTela();
  }
}

// The web's person detail is the registry without the photo: it hands
// inserts on as the registry does.
TEST_P(RuvDMFuncPessoaTeste, DetSemFotoEncaminhaAsInclusoes) {
  auto& dm = Abrir<TnRuvDMFuncPessoaDet>(kClasseFuncPessoaDet);
  dm.ChecarConfigurarCampo(dm.nClientDataSet().FieldByName("FOTOFUNC"));
  EXPECT_FALSE(dm.EstadoCampo("FOTOFUNC").visible);
  EXPECT_TRUE(dm.EstadoCampo("NOMEFUNC").visible);
  EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Append(); }), kMsgIncluirPelaAdmissao);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncPessoaTeste);

}  // namespace
}  // namespace nRuvDMFuncPessoa_U_test
}  // namespace corvane
