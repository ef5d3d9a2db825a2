#include "nRuvDMFuncContratoRetificacao_U.h"

#include "nRuvDMFuncContratoCompleto_U.h"
#include "nRuvDMFuncContrato_U.h"
#include "nRuvDMFuncPessoa_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nTabelasTransacaoTeste_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nClasseSubstituta_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nValidacaoPessoa_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {
namespace nRuvDMFuncContratoRetificacao_U_test {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace payroll;
using namespace fw::teste;
namespace {

// The demo company's four contracts, one person each.
class RuvDMFuncContratoRetificacaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    bookkeeping::teste::GarantirTabelasTransacao();
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Conexao().Executar("DELETE FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR > 4");
  }
  TnRuvDMFuncContratoRetificacao& Retificacao() {
    return Abrir<TnRuvDMFuncContratoRetificacao>(kClasseFuncContratoRetificacao);
  }
  TnRuvDMFuncContratoRetificacao& NoContrato(int contrato) {
    auto& dm = Retificacao();
    EXPECT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", std::to_string(contrato)}}));
    return dm;
  }
};

TEST_P(RuvDMFuncContratoRetificacaoTeste, AcaoDoMenu) {
  TnActionList lista;
  ASSERT_NE(nFindClass(kClasseFuncContratoRetificacao), nullptr);
  nFindClass(kClasseFuncContratoRetificacao)->GerarPrincAction(lista, {}, ModulosRodando());
  const TnAction* action = lista.FindAction("actTnRuvDMFuncContratoRetificacao");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->Categoria(), "02 Funcionários\\010 Cadastros");
  EXPECT_EQ(action->Caption(), "Retificação Dados Cadastrais");
  EXPECT_EQ(action->Ordem(), 25);
  EXPECT_EQ(action->ImageIndex(), 221);
}

// One row per contract with its person's head fields; the key fields are the
// contract's, the person's code and the admission are not typed here.
TEST_P(RuvDMFuncContratoRetificacaoTeste, UmaLinhaPorContratoComOsDadosDaPessoa) {
  auto& dm = NoContrato(2);
  const TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_EQ(ds.RecordCount(), 4);
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCPESSOA").ComoInteger(), 2);
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString() + ";", Linhas("SELECT NOMEFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 2"));
  EXPECT_FALSE(dm.EstadoCampo("DATAADM").visible);
  EXPECT_FALSE(dm.EstadoCampo("DATADEM").visible);
  EXPECT_FALSE(dm.EstadoCampo("CODIGOFUNCPESSOA").enabled);
  EXPECT_TRUE(dm.EstadoCampo("CPFFUNC").enabled);  // nothing sent for the demo's CPFs
  EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR");
}

// Saving corrects the person and marks person and contract as a cadastral
// retification; a new name sends the running contracts to the portal again.
TEST_P(RuvDMFuncContratoRetificacaoTeste, GravarCorrigeAPessoaEMarcaARetificacao) {
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET STATUSSINCKIV = 1, TIPOALTERACAOESOCIAL = 2");
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET TIPOALTERACAOESOCIAL = 2");
  {
    auto& dm = NoContrato(2);
    DigitarCampo(dm, "NOMEFUNC", "Nome Corrigido");
    DigitarCampo(dm, "NOMESOCIAL", "Social");
    DigitarCampo(dm, "DATANASC", "03/04/1990");
    dm.Gravar();
  }
  EXPECT_EQ(Linhas("SELECT NOMEFUNC, NOMESOCIAL, DATANASC, TIPOALTERACAOESOCIAL FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 2"),
            "Nome Corrigido,Social,03/04/1990,4;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, TIPOALTERACAOESOCIAL, STATUSSINCKIV FROM FUNCCONTRATO ORDER BY 1"),
            "1,2,1;2,4,2;3,2,1;4,2,1;");
  // Another field, the same name: the portal mark stays.
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET STATUSSINCKIV = 1");
  InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncContratoRetificacao);
  auto& dm = NoContrato(3);
  DigitarCampo(dm, "APELIDOFUNC", "Apelido");
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT APELIDOFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 3"), "Apelido;");
  EXPECT_EQ(Linhas("SELECT TIPOALTERACAOESOCIAL, STATUSSINCKIV FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR = 3"), "4,1;");
}

// A person gone meanwhile is an error, and nothing of the save stays.
TEST_P(RuvDMFuncContratoRetificacaoTeste, PessoaQueNaoExisteMaisNaoGravaNada) {
  auto& dm = NoContrato(4);
  DigitarCampo(dm, "NOMEFUNC", "Outro Nome");
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = 3 WHERE CODIGOFUNCCONTR = 4");
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET CODIGOFUNCPESSOA = 99 WHERE CODIGOFUNCPESSOA = 4");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "A pessoa 4 não existe mais: nada foi gravado.");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPESSOA WHERE NOMEFUNC = 'Outro Nome'"), "0;");
  dm.Cancelar();
}

TEST_P(RuvDMFuncContratoRetificacaoTeste, PISECPFConferidosAoSairDoCampo) {
  struct Caso {
    const char *campo, *texto;
    std::string erro, gravado;
  };
  for (const Caso& c : {Caso{"PISFUNC", "123", std::string("PISFUNC: ") + kMsgPISInvalido, ""},
                        Caso{"CPFFUNC", "111.111.111-12", std::string("CPFFUNC: ") + kMsgCPFInvalido, ""},
                        Caso{"CPFFUNC", "52998224725", "", "529.982.247-25"}}) {
    auto& dm = NoContrato(1);
    EXPECT_EQ(Erro(dm, [&] { DigitarCampo(dm, c.campo, c.texto); }), c.erro) << c.texto;
    if (!c.gravado.empty()) {
      EXPECT_EQ(dm.nClientDataSet().FieldByName(c.campo).ComoString(), c.gravado);
    }
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncContratoRetificacao);
  }
}

// A retification typed as the web client types it (each field, the post,
// the save): the person corrected, its PIS too, every row of the
// registration marked, the SEFIP told of the old name and PIS, the worker's
// cadastral alteration recorded for eSocial, and the open person detail
// showing what was saved.
TEST_P(RuvDMFuncContratoRetificacaoTeste, RetificacaoPeloClienteWebGravaMarcaERegistraOEvento) {
  InstalarCamadaESocialReal(Contexto());
  Esvaziar({"ALTERACAOSEFIP", "ESOCIALDADOSS2205", "ESOCIALTRANSACAO", "FUNCCONTRANT"});
  ExecutarSQLDireto("UPDATE FUNCPESSOA SET PISFUNC = '120.34567.89.9', TIPOALTERACAOESOCIAL = 2");
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET TIPOALTERACAOESOCIAL = 2, DATADEM = NULL");
  for (int contrato : {2, 3})
    Semear("FUNCCONTRANT", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATAINICIAL", fw::teste::Data("01/01/2015")},
                            {"SEQ", 1}, {"DATAFINAL", fw::teste::Data("31/12/2015")}, {"MATRICULA", "X"},
                            {"NOMEEMP", "Anterior"}, {"REGIMEATIV", 1}, {"TIPOALTERACAOESOCIAL", 2}});
  const std::string nomeAntigo = Linhas("SELECT NOMEFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 2");
  auto& dm = NoContrato(2);
  TnDMClientDataSet& pessoa = dm.CriarDetalhe(kClasseFuncPessoaDet);
  DigitarCampo(dm, "NOMEFUNC", "Nome Corrigido");
  DigitarCampo(dm, "PISFUNC", "17012345673");
  PostarRegistro(dm);
  GravarRegistro(dm);
  EXPECT_EQ(Linhas("SELECT NOMEFUNC, PISFUNC, TIPOALTERACAOESOCIAL FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 2"),
            "Nome Corrigido,170.12345.67.3,4;");
  EXPECT_EQ(Linhas("SELECT TIPOALTERACAOESOCIAL FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA <> 2 GROUP BY TIPOALTERACAOESOCIAL"),
            "2;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, TIPOALTERACAOESOCIAL FROM FUNCCONTRATO ORDER BY 1"), "1,2;2,4;3,2;4,2;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, TIPOALTERACAOESOCIAL FROM FUNCCONTRANT ORDER BY 1"), "2,4;3,2;");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOALTERSEFIP, CONTEUDOANTERIOR FROM ALTERACAOSEFIP "
                   "ORDER BY CODIGOALTERSEFIP"),
            "1,2,404," + nomeAntigo.substr(0, nomeAntigo.size() - 1) + ";1,2,405,120.34567.89.9;");
  EXPECT_EQ(Linhas("SELECT T.EVENTO, T.OPERACAO, D.CODIGOFUNCCONTR FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2205 D "
                   "ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO"),
            std::string(kEventoAlteracaoCadastral) + "," + std::to_string(kOperacaoRetificacaoCadastral) + ",2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), "1;");
  EXPECT_EQ(pessoa.nClientDataSet().FieldByName("NOMEFUNC").ComoString(), "Nome Corrigido");
  EXPECT_EQ(pessoa.nClientDataSet().FieldByName("TIPOALTERACAOESOCIAL").ComoInteger(), 4);
}

// A corrected PIS is kept, and the SEFIP learns the old one unless there
// was none.
TEST_P(RuvDMFuncContratoRetificacaoTeste, PISCorrigidoGravadoComAlteracaoSefip) {
  struct Caso {
    const char *antes, *digitado, *gravado, *alteracao;
  };
  for (const Caso& c : {Caso{"120.34567.89.9", "170.12345.67.3", "170.12345.67.3", "405,120.34567.89.9;"},
                        Caso{nullptr, "170.12345.67.3", "170.12345.67.3", ""},
                        Caso{"120.34567.89.9", "", "(nulo)", "405,120.34567.89.9;"}}) {
    SCOPED_TRACE(c.digitado);
    Esvaziar({"ALTERACAOSEFIP"});
    ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOFUNCCONTR = 3");
    ExecutarSQLDireto("UPDATE FUNCPESSOA SET PISFUNC = :P WHERE CODIGOFUNCPESSOA = 3",
                      {{"P", c.antes ? TnValor(std::string(c.antes)) : TnValor()}});
    auto& dm = NoContrato(3);
    EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}}, {{"PISFUNC", c.digitado}}); }),
              "");
    EXPECT_EQ(Linhas("SELECT COALESCE(PISFUNC, '(nulo)') FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 3"),
              std::string(c.gravado) + ";");
    EXPECT_EQ(Linhas("SELECT CODIGOALTERSEFIP, CONTEUDOANTERIOR FROM ALTERACAOSEFIP"), c.alteracao);
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncContratoRetificacao);
  }
}

// The name button copies only into a new row (a row shown ignores it): a
// partner's data under the next free person code, never a birth date the
// partner lacks, nor its partnership's start as an admission.
TEST_P(RuvDMFuncContratoRetificacaoTeste, CopiaDeSocioNaInclusaoSemInventarONascimento) {
  Semear("SOCIO", {{"CODIGOEMPRESA", 1}, {"CODIGOSOCIO", 1}, {"NOMESOCIO", "Paula Sócia"}, {"TIPOINSCR", 1},
                   {"INSCRFEDERAL", "529.982.247-25"}, {"DATAINICIOSOCIO", fw::teste::Data("01/02/2020")}});
  Semear("SOCIO", {{"CODIGOEMPRESA", 1}, {"CODIGOSOCIO", 2}, {"NOMESOCIO", "Rui Sócio"}, {"TIPOINSCR", 1},
                   {"DATANASC", fw::teste::Data("05/06/1970")}});
  TnInterlocutorRoteiro& roteiro = Responder();
  NoContrato(1).ClicarBotaoCampo("NOMEFUNC");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_TRUE(roteiro.Mensagens().empty());
  InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncContratoRetificacao);
  const std::string proximo = Linhas("SELECT MAX(CODIGOFUNCPESSOA) + 1 FROM FUNCPESSOA");
  struct Caso {
    const char *socio, *cpf, *nascimento;
  };
  for (const Caso& c : {Caso{"Paula Sócia", "529.982.247-25", "(nulo)"}, Caso{"Rui Sócio", "(nulo)", "05/06/1970"}}) {
    SCOPED_TRACE(c.socio);
    auto& dm = Retificacao();
    dm.SetImportacao(true);
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.Append();
    TnInterlocutorRoteiro& copia = Responder({kLegendaSocios, c.socio});
    dm.ClicarBotaoCampo("NOMEFUNC");
    ASSERT_FALSE(copia.Perguntas().empty());
    EXPECT_EQ(copia.Perguntas().front().texto, kPerguntaCopiarSocios);
    auto texto = [&ds](const char* campo) {
      const TnField& f = ds.FieldByName(campo);
      return f.EhNulo() ? std::string("(nulo)") : f.ComoString();
    };
    EXPECT_EQ(texto("NOMEFUNC"), c.socio);
    EXPECT_EQ(texto("CPFFUNC"), c.cpf);
    EXPECT_EQ(texto("DATANASC"), c.nascimento);
    EXPECT_EQ(texto("DATAADM"), "(nulo)");
    EXPECT_EQ(texto("CODIGOFUNCPESSOA") + ";", proximo);
    dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncContratoRetificacao);
  }
}

// Leaving the person's code of a new row: an empty one takes the next free
// code, a given one brings that person's head fields.
TEST_P(RuvDMFuncContratoRetificacaoTeste, CodigoDaPessoaNaInclusao) {
  auto& dm = Retificacao();
  dm.SetImportacao(true);
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOFUNCPESSOA").Clear();
  dm.SairCampo("CODIGOFUNCPESSOA");
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCPESSOA").ComoString() + ";", Linhas("SELECT MAX(CODIGOFUNCPESSOA) + 1 FROM FUNCPESSOA"));
  ds.FieldByName("CODIGOFUNCPESSOA").DefinirValor(3);
  dm.SairCampo("CODIGOFUNCPESSOA");
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString() + "," + ds.FieldByName("DATANASC").ComoString() + ";",
            Linhas("SELECT NOMEFUNC, DATANASC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = 3"));
  dm.Cancelar();
}

// The details the web client offers, of the installed parts only, in
// order, each under its own name and caption; the contract's is the row's
// own contract. New rows and deletions are not this screen's.
TEST_P(RuvDMFuncContratoRetificacaoTeste, DetalhesDasPartesInstaladasSemInclusaoNemExclusao) {
  const std::vector<std::string> declarados = {
      "TnRuvDMFuncPessoaDet CODIGOFUNCPESSOA FuncPessoa Dados Pessoais",
      "TnRuvDMFuncContratoDet CODIGOEMPRESA;CODIGOFUNCCONTR FuncContrato Dados Contratuais",
      "TnRuvDMDependenteDet CODIGOEMPRESA;CODIGOFUNCCONTR Dependente Dependentes",
      "TnRuvDMFuncCargoDet CODIGOEMPRESA;CODIGOFUNCCONTR FuncCargo Históricos de Cargos",
      "TnRuvDMFuncLocal CODIGOEMPRESA;CODIGOFUNCCONTR FuncLocal Históricos de Locais",
      "TnRuvDMFuncEscalaDet CODIGOEMPRESA;CODIGOFUNCCONTR FuncEscala Históricos de Escalas",
      "TnRuvDMFuncSalarioDetalhe CODIGOEMPRESA;CODIGOFUNCCONTR FuncSalario Históricos de Salários",
      "TnRuvDMFuncTreinamentoCapacitacaoDet CODIGOEMPRESA;CODIGOFUNCCONTR FuncTreinamentoCapacitacao "
      "Históricos de Treinamentos e Qualificações",
      "TnRuvDMFuncContrAntDet CODIGOEMPRESA;CODIGOFUNCCONTR FuncContrAnt Sucessão de Vínculo"};
  std::vector<std::string> esperados;
  for (const std::string& d : declarados)
    if (nFindClass(d.substr(0, d.find(' ')))) esperados.push_back(d);
  auto& dm = Retificacao();
  std::vector<std::string> detalhes;
  for (const TnInfoDetalhe& d : dm.InfoDetalhes()) {
    EXPECT_EQ(d.camposMestre, d.camposDetalhe) << d.classe;
    detalhes.push_back(d.classe + " " + d.camposMestre + " " + d.nome + " " + d.titulo);
  }
  EXPECT_EQ(detalhes, esperados);
  ASSERT_GE(detalhes.size(), 2U);
  EXPECT_EQ(detalhes[0], declarados[0]);
  EXPECT_EQ(detalhes[1], declarados[1]);
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}}));
  TnDMClientDataSet& contrato = dm.CriarDetalhe("TnRuvDMFuncContratoDet");
  EXPECT_EQ(contrato.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(contrato.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInteger(), 3);
  TnDMClientDataSet& pessoa = dm.CriarDetalhe(kClasseFuncPessoaDet);
  EXPECT_EQ(pessoa.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(pessoa.nClientDataSet().FieldByName("CODIGOFUNCPESSOA").ComoInteger(),
            dm.nClientDataSet().FieldByName("CODIGOFUNCPESSOA").ComoInteger());
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  // Without the complete registration a new row is refused with the way to make one.
  EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Append(); }), kMsgIncluirPelaAdmissao);
  EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsBrowse);
}

// A stand-in for the trainings module of another part, when it is not installed.
class TnTreinamentosTeste : public TnDMClientDataSet {
 public:
  std::string TabelaPrincipal() const override { return "FUNCTREINAMENTOCAPACITACAO"; }
};

class RuvDMFuncContratoRetificacaoTreinamentosTeste : public RuvDMFuncContratoRetificacaoTeste {
 protected:
  void SetUp() override {
    RuvDMFuncContratoRetificacaoTeste::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FUNCTREINAMENTOCAPACITACAO"});
  }
  TnData Admissao(int contrato) {
    return *TnData::LerBR(
        Linhas("SELECT DATAADM FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
               std::to_string(contrato))
            .substr(0, 10));
  }
  // A training of the contract so many days from its admission.
  void Treinamento(int contrato, int dias, int codigo) {
    ExecutarSQLDireto("INSERT INTO FUNCTREINAMENTOCAPACITACAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "
                      "CODIGOTREINAMENTO) VALUES (1, :C, :D, :T)",
                      {{"C", contrato}, {"D", Admissao(contrato).SomarDias(dias)}, {"T", codigo}});
  }
  static std::string Codigos(TnDMClientDataSet& dm) {
    std::string codigos;
    TnClientDataSet& ds = dm.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next()) codigos += ds.FieldByName("CODIGOTREINAMENTO").ComoString() + ";";
    return codigos;
  }

  // Before the screen opens: it declares the tabs of the classes installed.
  const fw::teste::TnClasseSubstituta<TnTreinamentosTeste> treinamentos_{kClasseTreinamentosRetificacao};
};

// The trainings tab lists those begun on or before the contract's admission,
// follows the row, and keeps doing so whatever the person filters there.
TEST_P(RuvDMFuncContratoRetificacaoTreinamentosTeste, TreinamentosAteAAdmissao) {
  Treinamento(2, -10, 1);
  Treinamento(2, 0, 2);
  Treinamento(2, 1, 3);
  Treinamento(3, -1, 4);
  Treinamento(3, 30, 5);
  auto& dm = NoContrato(2);
  TnDMClientDataSet& treinamentos = dm.CriarDetalhe(kClasseTreinamentosRetificacao);
  EXPECT_EQ(Codigos(treinamentos), "1;2;");
  TnClientDataSet& ds = treinamentos.nClientDataSet();
  ds.SetFilter("CODIGOTREINAMENTO >= 2");
  ds.SetFiltered(true);
  EXPECT_EQ(Codigos(treinamentos), "2;");
  ds.SetFiltered(false);
  EXPECT_EQ(Codigos(treinamentos), "1;2;");
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}}));
  EXPECT_EQ(Codigos(treinamentos), "4;");
}

// The registration forms are offered only where a report layer provides
// them; each opens for the screen.
TEST_P(RuvDMFuncContratoRetificacaoTeste, FichasDeRegistroSoComORelatorioInstalado) {
  struct Caso {
    const char *relatorio, *acao, *caption;
  };
  const Caso casos[] = {{"nRuvRRFichaRegistro", "ImprimirFichaRegistro", "Ficha de Registro"},
                        {"nRuvRRFichaRegistroPaisagem", "ImprimirFichaRegistroPaisagem", "Ficha de Registro (Paisagem)"}};
  for (const Caso& c : casos)
    EXPECT_EQ(Retificacao().ActionsDataSet().FindAction(std::string("act") + c.acao), nullptr) << c.acao;
  InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseFuncContratoRetificacao);
  std::vector<std::string> abertos;
  for (const Caso& c : casos)
    RegistrarRelatorio(c.relatorio, [&abertos, &c](TnDM& modulo) { abertos.push_back(c.relatorio + (" " + modulo.NomeClasse())); });
  auto& dm = Retificacao();
  for (const Caso& c : casos) {
    const TnAction* acao = dm.ActionsDataSet().FindAction(std::string("act") + c.acao);
    ASSERT_NE(acao, nullptr) << c.acao;
    EXPECT_EQ(acao->Caption(), c.caption);
    EXPECT_EQ(Erro([&] { ExecutarAcaoModulo(dm, c.acao); }), "");
  }
  for (const Caso& c : casos) RemoverRelatorio(c.relatorio);
  EXPECT_EQ(abertos, (std::vector<std::string>{"nRuvRRFichaRegistro TnRuvDMFuncContratoRetificacao",
                                               "nRuvRRFichaRegistroPaisagem TnRuvDMFuncContratoRetificacao"}));
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContratoRetificacaoTeste);
TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncContratoRetificacaoTreinamentosTeste);

}  // namespace
}  // namespace nRuvDMFuncContratoRetificacao_U_test
}  // namespace corvane
