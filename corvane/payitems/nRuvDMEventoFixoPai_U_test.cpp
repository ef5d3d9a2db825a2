#include "nRuvDMEventoFixoPai_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "nRuvDMEventoFixoPaiEvento_U.h"
#include "nRuvDMEventoFixoPaiFunc_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nRegrasEventoVariavel_U.h"
#include "platform/payroll/rules/nRegrasFolha_U.h"

namespace corvane {
namespace nRuvDMEventoFixoPai_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

// Ana is contract 1, Bruno 2, Carla 3; the active period 1 is March 2025.
class EventoFixoPaiTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    SelecionarDemo();
    Esvaziar({"EVENTOFIXO"});
    // 4999: the last user item, entered by value.
    Semear("EVENTO", {{"CODIGOEVENTO", 4999}, {"DESCREVENTO", "Último"}, {"CODIGOPROCED", 3},
                      {"REFEREVENTO", 2}, {"CODIGOESTRUT", "01.03"}});
  }
  TnRuvDMCadEventoBase& PorFuncionario() { return Abrir<TnRuvDMCadEventoBase>(kClasseEventoFixoPaiFunc); }
  TnRuvDMCadEventoBase& PorEvento() { return Abrir<TnRuvDMCadEventoBase>(kClasseEventoFixoPaiEvento); }
  TnRuvDMCadEventoBase& Tela(bool porFuncionario) { return porFuncionario ? PorFuncionario() : PorEvento(); }
  void Fechar() {
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseEventoFixoPaiFunc);
    InstanciasDM(Contexto()).DestruirDMDefinitivo(kClasseEventoFixoPaiEvento);
  }
  void Guardado(int seq, int contrato, int evento, const std::map<std::string, TnValor>& mais = {}) {
    std::map<std::string, TnValor> linha{{"CODIGOEMPRESA", 1}, {"SEQ", seq}, {"CODIGOFUNCCONTR", contrato},
                                         {"CODIGOEVENTO", evento}, {"REFEREVENTO", TnDecimal()},
                                         {"VALOREVENTO", TnDecimal(100)}, {"ORIGEMDADO", 2}};
    for (const auto& [c, v] : mais) linha[c] = v;
    Semear("EVENTOFIXO", linha);
  }
  void OutraEmpresa(int codigo, int tipo) {
    Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", codigo}, {"NOMEOUTEMP", "Tomador"}, {"TIPOOUTEMP", tipo}});
    Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", codigo}, {"TIPOOUTEMP", tipo}});
  }
  // Ana's entry of `evento` through either view: the selector holds what
  // the view fixes, the other side is typed.
  std::string Incluir(bool porFuncionario, const TnParesCampo& mais, int evento = 4999, int contrato = 1) {
    auto& dm = Tela(porFuncionario);
    dm.SelecionarCodigo(porFuncionario ? contrato : evento);
    TnParesCampo campos{{porFuncionario ? "CODIGOEVENTO" : "CODIGOFUNCCONTR",
                         std::to_string(porFuncionario ? evento : contrato)}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  std::int64_t Quantos() { return PegarQtdRegistro("EVENTOFIXO", "*"); }
};

constexpr bool kVistas[] = {true, false};
const char* NomeVista(bool porFuncionario) { return porFuncionario ? "por funcionário" : "por evento"; }

// ---------------------------------------------------------------- menus

TEST_P(EventoFixoPaiTeste, MenusECaptions) {
  auto& acoes = MontarActionsDoContexto(Contexto());
  struct Caso {
    const char* classe;
    const char* categoria;
    const char* caption;
  };
  for (const Caso& c :
       {Caso{"TnRuvDMEventoFixoPaiEvento", "04 Cálculo\\030 Eventos Fixos", "Eventos Fixos por Evento"},
        Caso{"TnRuvDMEventoFixoPaiFunc", "04 Cálculo\\030 Eventos Fixos", "Eventos Fixos por Funcionário"},
        Caso{"TnRuvDCEventoFixoPaiEvento", "01 Cadastros\\00 Consultas\\04 Cálculo\\030 Eventos Fixos", "Eventos"},
        Caso{"TnRuvDCEventoFixoPaiFunc", "01 Cadastros\\00 Consultas\\04 Cálculo\\030 Eventos Fixos",
             "Eventos Fixos por Funcionário"}}) {
    const TnAction* a = acoes.FindAction(std::string("act") + c.classe);
    ASSERT_NE(a, nullptr) << c.classe;
    EXPECT_EQ(a->Categoria(), c.categoria) << c.classe;
    EXPECT_EQ(a->Caption(), c.caption) << c.classe;
  }
}

// ---------------------------------------------------------------- the selector

TEST_P(EventoFixoPaiTeste, SeletorVazioNaoInclui) {
  for (bool porFuncionario : kVistas) {
    auto& dm = Tela(porFuncionario);
    DigitarCampo(dm, dm.NomeSeletor(), "");
    EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Append(); }),
              porFuncionario ? kMsgSelecioneFuncionario : kMsgSelecioneEvento)
        << NomeVista(porFuncionario);
    EXPECT_EQ(Quantos(), 0);
    Fechar();
  }
  EXPECT_EQ(std::string(kMsgSelecioneEvento), "É necessário selecionar um evento!");
}

TEST_P(EventoFixoPaiTeste, CadaVistaMostraOsLancamentosDoSeletor) {
  Guardado(1, 1, 4999);
  Guardado(2, 2, 4999);
  Guardado(3, 2, 100);
  struct Caso {
    bool porFuncionario;
    int codigo;
    int linhas;
  };
  for (const Caso& c : {Caso{true, 1, 1}, Caso{true, 2, 2}, Caso{true, 3, 0}, Caso{false, 4999, 2},
                        Caso{false, 100, 1}, Caso{false, 10, 0}}) {
    auto& dm = Tela(c.porFuncionario);
    dm.SelecionarCodigo(c.codigo);
    EXPECT_EQ(dm.nClientDataSet().RecordCount(), c.linhas) << NomeVista(c.porFuncionario) << " " << c.codigo;
  }
}

// ---------------------------------------------------------------- the sequence

// SEQ numbers the company's entries: a worker without entries continues
// after the company's last one, whatever the other company holds.
TEST_P(EventoFixoPaiTeste, PorFuncionarioTomaAProximaSequenciaDaEmpresa) {
  Guardado(1, 1, 4999);
  Guardado(7, 2, 4999);
  Semear("EVENTOFIXO", {{"CODIGOEMPRESA", 2}, {"SEQ", 40}, {"CODIGOFUNCCONTR", 3}, {"CODIGOEVENTO", 4999},
                        {"REFEREVENTO", TnDecimal()}, {"VALOREVENTO", TnDecimal(1)}, {"ORIGEMDADO", 2}});
  auto& dm = PorFuncionario();
  dm.SelecionarCodigo(3);
  ASSERT_EQ(dm.nClientDataSet().RecordCount(), 0);
  EXPECT_EQ(Incluir(true, {{"VALOREVENTO", "10"}}, 4999, 3), "");
  EXPECT_EQ(PegarValorCampo("EVENTOFIXO", "SEQ", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3").ComoInteger(), 8);
  // The next one of the same screen after it.
  EXPECT_EQ(Incluir(true, {{"VALOREVENTO", "20"}}, 100, 3), "");
  EXPECT_EQ(PegarValorCampo("EVENTOFIXO", "MAX(SEQ)", "CODIGOEMPRESA = 1").ComoInteger(), 9);
}

TEST_P(EventoFixoPaiTeste, PrimeiraSequenciaDaEmpresaEhUm) {
  EXPECT_EQ(Incluir(true, {{"VALOREVENTO", "10"}}, 4999, 2), "");
  EXPECT_EQ(PegarValorCampo("EVENTOFIXO", "SEQ").ComoInteger(), 1);
}

// ---------------------------------------------------------------- the checks

// An other company of type 1 (works) takes the worker's allocation in the
// active period; the single grid refuses the type outright.
TEST_P(EventoFixoPaiTeste, OutraEmpresaDeObraPrecisaDeLocacaoNoPeriodo) {
  OutraEmpresa(6, 1);
  OutraEmpresa(5, 2);
  Contexto().SetarValorExternalVar("gUtilRateio", "1");
  const std::string semLocacao = std::string("CODIGOOUTEMP: ") + kMsgOutraEmpresaObraSemLocacao;
  struct Caso {
    const char* nome;
    const char* outra;
    const char* inicio;  // of the allocation, null: none
    const char* fim;
    std::string erro;
  };
  const std::vector<Caso> casos = {
      {"obra sem locação", "6", nullptr, nullptr, semLocacao},
      {"obra locada em março", "6", "20/03/2025", "30/06/2025", ""},
      {"obra locada só em abril", "6", "01/04/2025", "30/06/2025", semLocacao},
      {"outro tipo sem locação", "5", nullptr, nullptr, ""},
  };
  for (bool porFuncionario : kVistas)
    for (const Caso& c : casos) {
      Esvaziar({"EVENTOFIXO", "FUNCOUTRAEMP"});
      if (c.inicio)
        Semear("FUNCOUTRAEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"DATAINICIAL", fw::teste::Data(c.inicio)},
                                {"DATAFINAL", fw::teste::Data(c.fim)}, {"CODIGOOUTEMP", 6}});
      EXPECT_EQ(Incluir(porFuncionario, {{"CODIGOOUTEMP", c.outra}, {"VALOREVENTO", "10"}}), c.erro)
          << NomeVista(porFuncionario) << ": " << c.nome;
      EXPECT_EQ(Quantos(), c.erro.empty() ? 1 : 0) << NomeVista(porFuncionario) << ": " << c.nome;
    }
  // The single grid, with the allocation in place.
  Esvaziar({"EVENTOFIXO"});
  auto& unica = Abrir("TnRuvDMEventoFixo");
  EXPECT_NE(Erro(unica, [&] {
              Digitar(unica, {{"CODIGOFUNCCONTR", "1"}, {"CODIGOEVENTO", "4999"}, {"CODIGOOUTEMP", "6"},
                              {"VALOREVENTO", "10"}});
              unica.Gravar();
            }),
            "");
  EXPECT_EQ(Quantos(), 0);
}

// The views compare every apportionment column: another cost centre is
// another entry; the same one asks, and "Não" cancels.
TEST_P(EventoFixoPaiTeste, LancamentoIgualSoComOMesmoCentroDeCusto) {
  Contexto().SetarValorExternalVar("gRateioGerencial", "1");
  Semear("CENTROCUSTO", {{"CODIGOEMPRESA", 1}, {"CODIGOCENTROCUSTO", std::int64_t{71}}, {"TIPOCENTROCUSTO", 2}});
  Semear("CENTROCUSTO", {{"CODIGOEMPRESA", 1}, {"CODIGOCENTROCUSTO", std::int64_t{72}}, {"TIPOCENTROCUSTO", 2}});
  for (bool porFuncionario : kVistas) {
    Esvaziar({"EVENTOFIXO"});
    Guardado(1, 1, 4999, {{"CODIGOCENTROCUSTO", std::int64_t{71}}});
    Responder({});
    EXPECT_EQ(Incluir(porFuncionario, {{"CODIGOCENTROCUSTO", "72"}, {"VALOREVENTO", "5"}}), "")
        << NomeVista(porFuncionario);
    auto& roteiro = Responder({"Não"});
    EXPECT_EQ(Incluir(porFuncionario, {{"CODIGOCENTROCUSTO", "71"}, {"VALOREVENTO", "5"}}), kMsgInclusaoCancelada)
        << NomeVista(porFuncionario);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto, kPerguntaLancamentoIgual);
    EXPECT_EQ(Quantos(), 2);
    Fechar();
  }
}

// Typed, an inactive item is refused by its lookup, which offers none; an
// import, which passes the lookup, is refused by the save.
TEST_P(EventoFixoPaiTeste, EventoInativoNaEmpresaRecusado) {
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 4999}, {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                       {"STATUS", 2}});
  for (bool porFuncionario : kVistas) {
    struct Caso {
      bool importando;
      std::string erro;
    };
    for (const Caso& c : {Caso{false, "CODIGOEVENTO: Valor inválido para Evento!"},
                          Caso{true, std::string("CODIGOEVENTO: ") + payroll::kMensagemEventoInativo}}) {
      Tela(porFuncionario).SetImportacao(c.importando);
      EXPECT_EQ(Incluir(porFuncionario, {{"VALOREVENTO", "5"}}), c.erro) << NomeVista(porFuncionario);
      Tela(porFuncionario).SetImportacao(false);
    }
  }
  EXPECT_EQ(Quantos(), 0);
}

// Typed by the person: origin 2; the last competence may stay open.
TEST_P(EventoFixoPaiTeste, GravaComCompetenciasEOrigem) {
  for (bool porFuncionario : kVistas) {
    Esvaziar({"EVENTOFIXO"});
    EXPECT_EQ(Incluir(porFuncionario, {{"VALOREVENTO", "150,00"}, {"COMPETINICIAL", "04/2025"}}), "")
        << NomeVista(porFuncionario);
    ASSERT_EQ(Quantos(), 1);
    EXPECT_EQ(PegarValorCampo("EVENTOFIXO", "CODIGOFUNCCONTR").ComoInteger(), 1);
    EXPECT_EQ(PegarValorCampo("EVENTOFIXO", "CODIGOEVENTO").ComoInteger(), 4999);
    EXPECT_EQ(PegarValorCampo("EVENTOFIXO", "ORIGEMDADO").ComoInteger(), 2);
    EXPECT_EQ(PegarValorCampo("EVENTOFIXO", "COMPETINICIAL").ComoData(), fw::teste::Data("01/04/2025"));
    EXPECT_TRUE(PegarValorCampo("EVENTOFIXO", "COMPETFINAL").EhNulo());
  }
}

// ---------------------------------------------------------------- selection and lookups

TEST_P(EventoFixoPaiTeste, SemCompetenciaFinalSempreListado) {
  Guardado(1, 1, 4999);
  Guardado(2, 1, 100, {{"COMPETFINAL", TnData::DeAnoMesDia(2025, 5, 1)}});
  Guardado(3, 1, 10, {{"COMPETFINAL", TnData::DeAnoMesDia(2031, 1, 1)}});
  Contexto().SetarValorExternalVar("pCompetFinal_MAIORIGUAL", "01/01/2030");
  auto& dm = PorFuncionario();
  dm.SelecionarCodigo(1);
  std::vector<int> seqs;
  TnClientDataSet& ds = dm.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next()) seqs.push_back(ds.FieldByName("SEQ").ComoInteger());
  EXPECT_EQ(seqs, (std::vector<int>{1, 3}));
  // The by-item lookup admits them too.
  auto& consulta = Abrir("TnRuvDCEventoFixoPaiEvento");
  seqs.clear();
  TnClientDataSet& linhas = consulta.nClientDataSet();
  for (linhas.First(); !linhas.Eof(); linhas.Next()) seqs.push_back(linhas.FieldByName("SEQ").ComoInteger());
  EXPECT_EQ(seqs, (std::vector<int>{1, 3}));
}

TEST_P(EventoFixoPaiTeste, ConsultaPorFuncionarioSoDaEmpresaAtiva) {
  Guardado(1, 1, 4999);
  Guardado(2, 2, 100);
  Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 2}, {"CODIGOFUNCCONTR", 1}, {"CODIGOFUNCPESSOA", 1}});
  Semear("EVENTOFIXO", {{"CODIGOEMPRESA", 2}, {"SEQ", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOEVENTO", 4999},
                        {"REFEREVENTO", TnDecimal()}, {"VALOREVENTO", TnDecimal(1)}, {"ORIGEMDADO", 2}});
  struct Caso {
    const char* empresa;
    std::vector<std::string> linhas;  // company/SEQ
  };
  for (const Caso& c : {Caso{"1", {"1/1", "1/2"}}, Caso{"2", {"2/1"}}}) {
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", c.empresa);
    auto& consulta = Abrir("TnRuvDCEventoFixoPaiFunc");
    consulta.Refresh();
    std::vector<std::string> linhas;
    TnClientDataSet& ds = consulta.nClientDataSet();
    for (ds.First(); !ds.Eof(); ds.Next())
      linhas.push_back(ds.FieldByName("CODIGOEMPRESA").ComoString() + "/" + ds.FieldByName("SEQ").ComoString());
    EXPECT_EQ(linhas, c.linhas) << "empresa " << c.empresa;
    EXPECT_EQ(ds.FieldByName("NOMEFUNC").DisplayLabel, "Nome Funcionário");
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDCEventoFixoPaiFunc");
  }
}

TEST_P(EventoFixoPaiTeste, ConsultaPorEventoComOsDadosESocial) {
  Guardado(1, 1, 100);
  auto& consulta = Abrir("TnRuvDCEventoFixoPaiEvento");
  TnClientDataSet& ds = consulta.nClientDataSet();
  ASSERT_EQ(ds.RecordCount(), 1);
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString(), "Ana Souza");
  for (const auto& [campo, rotulo] :
       {std::pair{"INCIDESOCIALCP", "Incid. Prev. Social"}, std::pair{"INCIDESOCIALFGTS", "Incid. FGTS"},
        std::pair{"CODINCPISPASEP", "Incid. PIS/PASEP"}, std::pair{"INCIDESOCIALIRRF", "Incid. IRRF"},
        std::pair{"CODIGOEVENTOESOCIAL", "Natureza"}})
    EXPECT_EQ(ds.FieldByName(campo).DisplayLabel, rotulo) << campo;
}

TAVIREL_NOS_DOIS_MOTORES(EventoFixoPaiTeste);

}  // namespace
}  // namespace nRuvDMEventoFixoPai_U_test
}  // namespace corvane
