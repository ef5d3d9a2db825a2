#include "nRuvDMFuncContratoRetificacao_U.h"

#include "nRuvDMFuncContratoCompleto_U.h"
#include "nRuvDMFuncContrato_U.h"
#include "nRuvDMFuncPessoa_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
#include "platform/payroll/nValidacaoPessoa_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "registries/company/nAcoesMenuTeste_U.h"

namespace corvane {

using namespace fw;
namespace {

// The demo company's four contracts, one person each.
class RuvDMFuncContratoRetificacaoTeste : public teste::TnTesteModulo {
 protected:
  void SetUp() override {
    teste::GarantirTabelasTransacao();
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

// The lookup lists the selected company's contracts by contract code, with
// their person, and carries its own menu item.
TEST_P(RuvDMFuncContratoRetificacaoTeste, ConsultaListaOsContratosDaEmpresa) {
  auto& twin = Abrir("TnRuvDCFuncContratoRetificacao");
  EXPECT_EQ(twin.PegarTipoObjeto(), 2);
  EXPECT_EQ(twin.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR");
  EXPECT_EQ(twin.PegarVerificaSelecao(), "CodigoEmpresa");
  std::string linhas;
  auto& ds = twin.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next())
    linhas += ds.FieldByName("CODIGOEMPRESA").ComoString() + " " + ds.FieldByName("CODIGOFUNCCONTR").ComoString() +
              " " + ds.FieldByName("NOMEFUNC").ComoString() + ";";
  EXPECT_EQ(linhas, Linhas("SELECT C.CODIGOEMPRESA || ' ' || C.CODIGOFUNCCONTR || ' ' || P.NOMEFUNC FROM FUNCCONTRATO C "
                           "JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = 1 "
                           "ORDER BY C.CODIGOFUNCCONTR"));
  EXPECT_EQ(ds.RecordCount(), 4);
  EXPECT_EQ(ds.FieldByName("DATADEM").DisplayLabel, "Data de Demissão");
}

TEST(RuvDMFuncContratoRetificacao, ConsultaNoMenu) {
  ConferirAcoes({{"TnRuvDCFuncContratoRetificacao", "01 Cadastros\\00 Consultas\\02 Funcionários",
                  "Contratos de Empregados - Retificação", 0, true, ""}});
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

// The tabs of the installed parts only, in order, each made for this screen;
// the contract's tab is the row's own contract, laid out on pages, without
// an eSocial operation of its own; new rows and deletions are not this screen's.
TEST_P(RuvDMFuncContratoRetificacaoTeste, DetalhesDasPartesInstaladasSemInclusaoNemExclusao) {
  auto& dm = Retificacao();
  std::vector<std::string> detalhes;
  for (const TnInfoDetalhe& d : dm.InfoDetalhes()) {
    EXPECT_NE(nFindClass(d.classe), nullptr) << d.classe;
    EXPECT_EQ(d.nome, kSufixoRetificacao) << d.classe;
    detalhes.push_back(d.classe + "=" + d.titulo);
  }
  ASSERT_FALSE(detalhes.empty());
  EXPECT_EQ(detalhes.front(), std::string(kClasseFuncContratoCompleto) + "=Dados Contratuais (&2)");
  EXPECT_EQ(detalhes.back(), "TnRuvDMFuncContrAntDet=Sucessão de Vínculo (&5)");
  EXPECT_NE(std::find(detalhes.begin(), detalhes.end(), "TnRuvDMFuncCargoDet=Cargos (1)"), detalhes.end());
  EXPECT_EQ(dm.InfoDetalhes().front().camposMestre, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "3"}}));
  TnDMClientDataSet& contrato = dm.CriarDetalhe(dm.InfoDetalhes().front());
  EXPECT_EQ(contrato.Nome(), TnDM::NomeModulo(kClasseFuncContratoCompleto) + kSufixoRetificacao);
  EXPECT_EQ(contrato.GetDefinicao("CODIGOTIPOCONTR").NomePage(), "Geral");
  const TnAction* eSocial = contrato.ActionsDataSet().FindAction(std::string("act") + kAcaoGerarTransacaoContrato);
  ASSERT_NE(eSocial, nullptr);
  EXPECT_FALSE(eSocial->Visible());
  EXPECT_EQ(contrato.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(contrato.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoInteger(), 3);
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
  const teste::TnClasseSubstituta<TnTreinamentosTeste> treinamentos_{kClasseTreinamentosRetificacao};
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
}  // namespace corvane
