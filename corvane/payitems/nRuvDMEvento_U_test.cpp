#include "nRuvDMEvento_U.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/interface/nPerguntaDigitada_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nIncidenciasESocial_U.h"

namespace corvane {
namespace nRuvDMEvento_U_test {

using namespace fw;
namespace {

// The fields a pay item that only forms bases for others holds neutral.
constexpr const char* kCamposDoGravar[] = {
    "INSSMENSAL", "INSS13", "INSSFERIAS", "INSSMENSALEMP", "INSS13EMP", "INSSFERIASEMP", "FGTSMENSAL", "FGTS13",
    "FGTSFERIAS", "IRRF13", "IRRFFERIAS", "IRRFMENSAL", "PISMENSAL", "PIS13", "BASESALFAMILIA", "PISFERIAS",
    "IRRFLUCRO", "SALFIXO", "SALCONTRIB", "SALHORAEXTRA", "SALADIC", "SALCOMIS", "SAL1TERCFERIAS",
    "CLASSIFRESCISAO", "FORMAINFORMEDIRF", "LOCALINFORMEDIRF", "ORIGEMDADODIRF", "DESCRRENDISENTOOUT",
    "REMUNCAGED", "REMUNERACAO", "REMUNRESCISAO", "REMUNSEGDESEMPPENANT", "REMUNSEGDESEMPULT",
    "CODIGOEVENTOESOCIAL", "CODIGOEVENTOESOCIALDOMESTMEI", "INCIDESOCIALCP", "INCIDESOCIALFGTS",
    "INCIDESOCIALIRRF", "CODINCPISPASEP"};

class EventoTeste : public fw::teste::TnTesteModulo {
 protected:
  TnRuvDMEvento& Novo() {
    auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
    dm.nClientDataSet().Append();
    return dm;
  }
  static void Tipo(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  static std::string Texto(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? "(vazio)" : f.ComoString();
  }
  // The classification fields as "FIELD=value;" in their order.
  static std::string Classificacao(TnDMClientDataSet& dm) {
    std::string r;
    for (const char* c : kCamposClassificacao) r += std::string(c) + "=" + Texto(dm, c) + ";";
    return r;
  }
  // The fields (but the code) whose enabled state differs from `habilitado`.
  static std::string Divergentes(TnDMClientDataSet& dm, bool habilitado) {
    std::string r;
    const TnClientDataSet& ds = dm.nClientDataSet();
    for (int i = 0; i < ds.FieldCount(); ++i) {
      const std::string& nome = ds.Fields(i).Nome();
      if (nome != "CODIGOEVENTO" && dm.EstadoCampo(nome).enabled != habilitado) r += nome + " ";
    }
    return r;
  }
};

TEST_P(EventoTeste, NovoEventoRecebePadroesEDeixaClassificacaoVazia) {
  auto& dm = Novo();
  EXPECT_EQ(Texto(dm, "DATAINICIAL"), "01/01/1900");
  for (const auto& [campo, valor] : std::vector<std::pair<const char*, const char*>>{
           {"REFEREVENTO", "1"}, {"TIPOEVENTO", "1"}, {"INSSMENSAL", "0"}, {"BASESALFAMILIA", "0"},
           {"GRAVAREVENTO", "1"}, {"ORDEMCALCULO", "0"}, {"VALORCALCULO", "0.00"}, {"INCIDESOCIALIRRF", "0"},
           {"INCIDESOCIALCONTRSIND", "0"}, {"CODINCPISPASEP", "00"}, {"TETOREMUN", "0"},
           {"EVENTOFORMARBASES", "0"}, {"GERARESOCIAL", "1"}, {"NOTEVENTO", "0"}, {"CALCULOPROF", "1"},
           {"BASEPENSAO", "0"}})
    EXPECT_EQ(Texto(dm, campo), valor) << campo;
  for (const char* c : kCamposClassificacao) EXPECT_EQ(Texto(dm, c), "(vazio)") << c;
  const int codigo = dm.nClientDataSet().FieldByName("CODIGOEVENTO").ComoInteger();
  EXPECT_GT(codigo, 0);
  EXPECT_LT(codigo, payroll::kPrimeiroEventoSistema);
}

// Items 10 and 11 share a structure: the lower code is the model.
TEST_P(EventoTeste, EstruturaDeixadaCopiaClassificacaoDoMenorCodigoSemSobrescrever) {
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOESTRUT = '01.01.02.01', SALADIC = -1, CLASSIFRESCISAO = 6, "
                    "LOCALINFORMEDIRF = 1, FORMAINFORMEDIRF = 1 WHERE CODIGOEVENTO = 10");
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOESTRUT = '01.01.02.01', SALADIC = 1, CLASSIFRESCISAO = 7, "
                    "LOCALINFORMEDIRF = 2, FORMAINFORMEDIRF = -1 WHERE CODIGOEVENTO = 11");
  {
    auto& dm = Novo();
    Tipo(dm, {{"CODIGOESTRUT", "01.01.02.01"}});
    EXPECT_EQ(Texto(dm, "SALADIC"), "-1");
    EXPECT_EQ(Texto(dm, "CLASSIFRESCISAO"), "6");
    EXPECT_EQ(Texto(dm, "LOCALINFORMEDIRF"), "1");
    dm.Cancelar();
  }
  auto& dm = Novo();
  dm.nClientDataSet().FieldByName("CLASSIFRESCISAO").DefinirValor(std::int16_t{3});
  Tipo(dm, {{"CODIGOESTRUT", "01.01.02.01"}});
  EXPECT_EQ(Texto(dm, "CLASSIFRESCISAO"), "3");
  EXPECT_EQ(Texto(dm, "SALADIC"), "-1");
  // Another structure afterwards copies nothing: every field is filled.
  const std::string antes = Classificacao(dm);
  Tipo(dm, {{"CODIGOESTRUT", "03.05.01"}});
  EXPECT_EQ(Classificacao(dm), antes);
}

TEST_P(EventoTeste, EstruturaSemOutroEventoDaZeroComRescisaoEOrigemDirfUm) {
  auto& dm = Novo();
  Tipo(dm, {{"CODIGOESTRUT", "03.05.01"}});
  EXPECT_EQ(Classificacao(dm),
            "SALFIXO=0;SALCONTRIB=0;SALADIC=0;SALCOMIS=0;SALHORAEXTRA=0;SAL1TERCFERIAS=0;REMUNERACAO=0;"
            "REMUNRESCISAO=0;CLASSIFRESCISAO=1;ORIGEMDADODIRF=1;LOCALINFORMEDIRF=0;FORMAINFORMEDIRF=0;"
            "REMUNCAGED=0;REMUNSEGDESEMPPENANT=0;REMUNSEGDESEMPULT=0;");
}

TEST_P(EventoTeste, EstruturaDigitadaTomaAMascaraOuLimpa) {
  struct Caso {
    const char* digitado;
    const char* guardado;
  };
  for (const Caso& c : {Caso{"1.1.6.2", "01.01.06.02"}, Caso{"01010602", "01.01.06.02"},
                        Caso{"97.5.3", "97.05.03"}, Caso{"0", "(vazio)"}, Caso{"00.00", "(vazio)"}}) {
    auto& dm = Novo();
    Tipo(dm, {{"CODIGOESTRUT", "98.02.01"}, {"CODIGOESTRUT", c.digitado}});
    EXPECT_EQ(Texto(dm, "CODIGOESTRUT"), c.guardado) << c.digitado;
    dm.Cancelar();
  }
}

TEST_P(EventoTeste, PesquisaDeEstruturaSemResultadoRecusaEGuardaOValorAnterior) {
  auto& dm = Novo();
  Tipo(dm, {{"CODIGOESTRUT", "98.02.01"}});
  EXPECT_EQ(Erro([&] { DigitarCampo(dm, "CODIGOESTRUT", "nada parecido"); }),
            std::string("CODIGOESTRUT: ") + kMsgNenhumaEstrutura);
  EXPECT_EQ(Texto(dm, "CODIGOESTRUT"), "98.02.01");
}

TEST_P(EventoTeste, EventoEditavelPorCodigoProcedimentoEEstrutura) {
  struct Caso {
    int evento, proced;
    const char* estrutura;
    bool editavel;
  };
  for (const Caso& c : {Caso{1, 1, "01.01.01.01", true}, Caso{4999, 3, "01.01.01.01", true},
                        Caso{5000, 3, "01.01.01.01", false}, Caso{5020, 90, "99.01.01", false},
                        Caso{100, 79, "03.07.01.01", false}, Caso{100, 3, "03.07.01.01", true},
                        Caso{100, 79, "03.07.01.02", false}, Caso{100, 3, "03.08.02", false},
                        Caso{100, 3, "03.08.05", false}, Caso{100, 3, "03.08", true}})
    EXPECT_EQ(EventoEditavel(c.evento, c.proced, c.estrutura), c.editavel)
        << c.evento << " " << c.proced << " " << c.estrutura;
}

// Through the module: every field but the code follows the flag.
TEST_P(EventoTeste, EventoDoSistemaEAntecipacaoDeFeriasDesabilitamTudoMenosOCodigo) {
  auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(std::int16_t{5020})}));
  EXPECT_EQ(Divergentes(dm, false), "");
  EXPECT_TRUE(dm.EstadoCampo("CODIGOEVENTO").enabled);
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(std::int16_t{1})}));
  EXPECT_TRUE(dm.Editavel());
  EXPECT_TRUE(dm.EstadoCampo("DESCREVENTO").enabled);

  struct Caso {
    const char* proced;
    const char* estrutura;
    bool editavel;
  };
  for (const Caso& c : {Caso{"3", "03.08.02", false}, Caso{"79", "03.07.01.01", false},
                        Caso{"3", "03.07.01.01", true}}) {
    auto& novo = Novo();
    Tipo(novo, {{"CODIGOPROCED", c.proced}, {"CODIGOESTRUT", c.estrutura}});
    EXPECT_EQ(novo.Editavel(), c.editavel) << c.proced << " " << c.estrutura;
    if (!c.editavel) {
      EXPECT_EQ(Divergentes(novo, false), "") << c.proced << " " << c.estrutura;
    }
    EXPECT_TRUE(novo.EstadoCampo("CODIGOEVENTO").enabled);
    novo.Cancelar();
  }
}

// The demo's own pay item: a gratification typed by value, open to editing,
// with the first version the registry writes for a new item.
TEST_P(EventoTeste, EventoDoUsuarioDaDemonstracao) {
  EXPECT_EQ(Linhas("SELECT DESCREVENTO, CODIGOPROCED, REFEREVENTO, ORIGEMDADO FROM EVENTO WHERE CODIGOEVENTO = 100"),
            "Gratificação,3,2,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 100 AND DATAINICIAL = '1900-01-01' "
                   "AND SEQUENCIA = 1 AND EVENTOMOTIVOALTERACAO = '1'"),
            "1;");
  auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(std::int16_t{100})}));
  EXPECT_TRUE(dm.Editavel());
  EXPECT_TRUE(dm.EstadoCampo("DESCREVENTO").enabled);
}

TEST_P(EventoTeste, GravarNaoOuFormarBasesNeutralizaEDesabilitaOsCamposDeIncidencia) {
  struct Caso {
    const char* gravar;
    const char* formarBases;
    bool neutro;
  };
  for (const Caso& c : {Caso{"0", "0", true}, Caso{"1", "1", true}, Caso{"0", "1", true}, Caso{"1", "0", false}}) {
    auto& dm = Novo();
    Tipo(dm, {{"CODIGOPROCED", "3"}, {"CODIGOESTRUT", "01.01.01.01"}, {"INSSMENSAL", "1"},
              {"LOCALINFORMEDIRF", "13"}, {"DESCRRENDISENTOOUT", "Outro"}, {"CODINCPISPASEP", "11"},
              {"GRAVAREVENTO", c.gravar}, {"EVENTOFORMARBASES", c.formarBases}});
    const std::string caso = std::string(c.gravar) + "/" + c.formarBases;
    EXPECT_EQ(Texto(dm, "INCIDESOCIALIRRF"), c.neutro ? "9" : "0") << caso;
    EXPECT_EQ(Texto(dm, "INSSMENSAL"), c.neutro ? "0" : "1") << caso;
    EXPECT_EQ(Texto(dm, "CODINCPISPASEP"), c.neutro ? "00" : "11") << caso;
    EXPECT_EQ(Texto(dm, "DESCRRENDISENTOOUT"), c.neutro ? "(vazio)" : "Outro") << caso;
    if (c.neutro) {
      EXPECT_EQ(Texto(dm, "CLASSIFRESCISAO"), "17") << caso;
      EXPECT_EQ(Texto(dm, "ORIGEMDADODIRF"), "1") << caso;
      for (const char* campo : kCamposDoGravar) EXPECT_FALSE(dm.EstadoCampo(campo).enabled) << caso << " " << campo;
    }
    EXPECT_TRUE(dm.EstadoCampo("DESCREVENTO").enabled) << caso;
    dm.Cancelar();
  }
}

// The web client takes its field states from the server: the rule holds
// there as on the command line.
TEST_P(EventoTeste, NoClienteWebGravarNaoTambemNeutraliza) {
  auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
  dm.SetWeb(true);
  dm.nClientDataSet().Append();
  Tipo(dm, {{"CODIGOPROCED", "3"}, {"CODIGOESTRUT", "01.01.01.01"}, {"INSSMENSAL", "1"}, {"GRAVAREVENTO", "0"}});
  EXPECT_EQ(Texto(dm, "INCIDESOCIALIRRF"), "9");
  EXPECT_EQ(Texto(dm, "CLASSIFRESCISAO"), "17");
  EXPECT_EQ(Texto(dm, "INSSMENSAL"), "0");
  EXPECT_FALSE(dm.EstadoCampo("INSSMENSAL").enabled);
  dm.Cancelar();
}

// Back to a stored item: the fields come back, their neutral values stay;
// a change of procedure or type does not bring them back before that.
TEST_P(EventoTeste, VoltarAGravarHabilitaMantendoOsValoresNeutros) {
  auto& dm = Novo();
  Tipo(dm, {{"CODIGOPROCED", "3"}, {"CODIGOESTRUT", "01.01.01.01"}, {"GRAVAREVENTO", "0"},
            {"CODIGOPROCED", "4"}, {"TIPOEVENTO", "3"}});
  EXPECT_FALSE(dm.EstadoCampo("INSSMENSAL").enabled);
  EXPECT_FALSE(dm.EstadoCampo("INCIDESOCIALIRRF").enabled);
  Tipo(dm, {{"GRAVAREVENTO", "1"}});
  for (const char* campo : {"INSSMENSAL", "INCIDESOCIALIRRF", "CLASSIFRESCISAO", "CODINCPISPASEP"})
    EXPECT_TRUE(dm.EstadoCampo(campo).enabled) << campo;
  EXPECT_EQ(Texto(dm, "INCIDESOCIALIRRF"), "9");
  EXPECT_EQ(Texto(dm, "CLASSIFRESCISAO"), "17");
}

TEST_P(EventoTeste, LocalDirfGovernaFormaEDescricaoDoIsento) {
  struct Caso {
    const char* local;
    bool formaHabilitada, descricaoObrigatoria;
  };
  for (const Caso& c : {Caso{"0", false, false}, Caso{"1", true, false}, Caso{"12", true, true},
                        Caso{"13", true, true}, Caso{"14", true, false}}) {
    auto& dm = Novo();
    Tipo(dm, {{"CODIGOPROCED", "3"}, {"CODIGOESTRUT", "01.01.01.01"}, {"LOCALINFORMEDIRF", "1"},
              {"FORMAINFORMEDIRF", "-1"}, {"LOCALINFORMEDIRF", c.local}});
    EXPECT_EQ(dm.EstadoCampo("FORMAINFORMEDIRF").enabled, c.formaHabilitada) << c.local;
    EXPECT_EQ(dm.EstadoCampo("DESCRRENDISENTOOUT").enabled, c.descricaoObrigatoria) << c.local;
    EXPECT_EQ(dm.nClientDataSet().FieldByName("DESCRRENDISENTOOUT").Required, c.descricaoObrigatoria) << c.local;
    EXPECT_EQ(Texto(dm, "FORMAINFORMEDIRF"), c.formaHabilitada ? "-1" : "0") << c.local;
    dm.Cancelar();
  }
}

TEST_P(EventoTeste, ProcedimentoGovernaProfessoresEProcedimentoPersonalizado) {
  struct Caso {
    const char* proced;
    bool professores, personalizado;
  };
  for (const Caso& c : {Caso{"15", true, false}, Caso{"16", true, false}, Caso{"3", false, false},
                        Caso{"0", false, true}}) {
    auto& dm = Novo();
    Tipo(dm, {{"CODIGOPROCED", c.proced}});
    EXPECT_EQ(dm.EstadoCampo("CALCULOPROF").enabled, c.professores) << c.proced;
    EXPECT_EQ(dm.EstadoCampo("PROCEDPERSONALIZADO").enabled, c.personalizado) << c.proced;
    dm.Cancelar();
  }
}

TEST_P(EventoTeste, GravarMarcaOrigemDigitadaOuImportada) {
  Responder({kLegendaRevisaoIncidencias});  // the person's change of the description is a version
  for (const bool importando : {false, true}) {
    auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
    dm.SetImportacao(importando);
    ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(std::int16_t{1})}));
    dm.nClientDataSet().Edit();
    dm.nClientDataSet().FieldByName("DESCREVENTO").DefinirValor(std::string(importando ? "Importado" : "Digitado"));
    dm.Gravar();
    EXPECT_EQ(Linhas("SELECT DESCREVENTO, ORIGEMDADO FROM EVENTO WHERE CODIGOEVENTO = 1"),
              importando ? "Importado,3;" : "Digitado,2;");
  }
}

TEST_P(EventoTeste, ProcedimentosPersonalizadosSaoOsArquivosNpdDaPasta) {
  auto& sem = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
  EXPECT_EQ(sem.GetDefinicao("PROCEDPERSONALIZADO").NomesValores().Escrever("|"),
            "Nenhum Processo Personalizado Encontrado=0");
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("npd_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  for (const char* nome : {"PFolhaExtra_v2.npd", "XAjuste.npd", "Nada.txt"}) std::ofstream(pasta / nome) << "x";
  // From the host's environment, or from the global parameter first.
  ::setenv(kAmbienteCaminhoProcessos, pasta.c_str(), 1);
  sem.BuscarProcedPersonalizado();
  EXPECT_EQ(sem.GetDefinicao("PROCEDPERSONALIZADO").NomesValores().Escrever("|"), "Ajuste=Ajuste|FolhaExtra=FolhaExtra");
  ::setenv(kAmbienteCaminhoProcessos, "/nao/existe", 1);
  sem.BuscarProcedPersonalizado();
  EXPECT_EQ(sem.GetDefinicao("PROCEDPERSONALIZADO").NomesValores().Escrever("|"),
            "Nenhum Processo Personalizado Encontrado=0");
  Contexto().SetarValorExternalVar(kParamCaminhoProcessos, pasta.string());
  sem.BuscarProcedPersonalizado();
  EXPECT_EQ(sem.GetDefinicao("PROCEDPERSONALIZADO").NomesValores().Escrever("|"), "Ajuste=Ajuste|FolhaExtra=FolhaExtra");
  ::unsetenv(kAmbienteCaminhoProcessos);
  std::filesystem::remove_all(pasta);
}

// As the command line and the web client type it: the structure found by
// its description, the classification of the structure's first item, the
// stamps of a person's row.
TEST_P(EventoTeste, EventoDigitadoEGravadoComEstruturaPesquisadaECarimbos) {
  Responder({"Sim"});  // the demo company does accounting: saved without the table
  auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
  Digitar(dm, {{"DESCREVENTO", "Gratificação"}, {"CODIGOPROCED", "3"}, {"CODIGOESTRUT", "noturno"},
               {"REFEREVENTO", "2"}, {"CAMPORESCISAO", "39"}});
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT E.CODIGOESTRUT, E.DATAINICIAL, E.ORIGEMDADO, E.NOTEVENTO, E.GRAVAREVENTO, E.CLASSIFRESCISAO, "
                   "E.REMUNERACAO, E.CODIGOUSUARIO FROM EVENTO E WHERE E.DESCREVENTO = 'Gratificação' AND E.ORIGEMDADO = 2 "
                   "AND E.CODIGOESTRUT = '01.01.03.01'"),
            Linhas("SELECT '01.01.03.01', DATE '1900-01-01', 2, '0', '1', E.CLASSIFRESCISAO, E.REMUNERACAO, " +
                   std::to_string(Contexto().CodigoUsuario()) + " FROM EVENTO E WHERE E.CODIGOEVENTO = 12"));
}

// Offered on every face; the history is off while its registry is missing.
TEST_P(EventoTeste, AcoesDoCadastroOferecidas) {
  auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
  std::string acoes;
  for (const TnAction* a : AcoesDoModulo(dm))
    acoes += a->Nome() + "|" + a->Caption() + "|" + a->ShortCut() + "|" + (a->Enabled() ? "on" : "off") + ";";
  const std::string historico = nFindClass("TnRuvDMEventoHistorico") ? "on" : "off";
  EXPECT_EQ(acoes, "actOrdenarEventos|Ordenar Eventos|F6|on;actEventoHistorico|Eventos históricos|Ctrl+P|" +
                       historico + ";");
}

// ---------------------------------------------------------------- saving

class GravacaoEventoTeste : public EventoTeste {
 protected:
  void SetUp() override {
    EventoTeste::SetUp();
    // The demo company does accounting: a new item asks for its table.
    ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET CONTABILIZA = '0'");
  }
  TnRuvDMEvento& Editar(int codigo) {
    auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
    EXPECT_TRUE(dm.nClientDataSet().Locate("CODIGOEVENTO", {TnValor(std::int16_t(codigo))}));
    dm.nClientDataSet().Edit();
    return dm;
  }
  // Changes and saves a stored pay item as a person does; "" when it saved.
  std::string Alterar(int codigo, const TnParesCampo& campos) {
    auto& dm = Editar(codigo);
    return Erro(dm, [&] {
      Tipo(dm, campos);
      dm.Gravar();
    });
  }
  // A new pay item with what a person must give.
  std::string Incluir(const TnParesCampo& extra) {
    auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
    TnParesCampo campos{{"DESCREVENTO", "Novo"}, {"CODIGOPROCED", "3"}, {"REFEREVENTO", "2"}, {"CAMPORESCISAO", "0"}};
    campos.insert(campos.end(), extra.begin(), extra.end());
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  std::string Marca() { return Linhas("SELECT ORDEMEVENTO, NOMEUSUARIOORDEMEVENTO FROM OPCAOSISTEMA"); }
  std::string Versoes(int codigo) {
    return Linhas("SELECT DATAINICIAL, SEQUENCIA, INCIDESOCIALCP, DESCREVENTO, TIPOALTERACAOESOCIAL, "
                  "EVENTOMOTIVOALTERACAO, ALTERACAOESOCIAL FROM EVENTOHISTORICO WHERE CODIGOEVENTO = " +
                  std::to_string(codigo) + " ORDER BY SEQUENCIA");
  }
};

// The structures only one pay item may have: every listed one on insert,
// the vacation-advance and allowance ones on edit too.
TEST_P(GravacaoEventoTeste, EstruturaDeUmSoEvento) {
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOESTRUT = '03.02.51.02' WHERE CODIGOEVENTO = 12");
  EXPECT_EQ(Alterar(12, {{"VALORCALCULO", "21,00"}}), "");  // the only one: saves
  EXPECT_EQ(Alterar(13, {{"CODIGOESTRUT", "03.02.51.02"}}), kMsgEstruturaUnica);
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOESTRUT = '96.01.03' WHERE CODIGOEVENTO = 11");
  struct Caso {
    const char* estrutura;
    std::string erro;
  };
  for (const Caso& c : {Caso{"98.02.01", kMsgEstruturaUnica}, Caso{"96.01.03", kMsgEstruturaUnica},
                        Caso{"01.01.03.01", ""}}) {
    SCOPED_TRACE(c.estrutura);
    Responder({"Sim", "Sim"});
    EXPECT_EQ(Incluir({{"CODIGOESTRUT", c.estrutura}}), c.erro);
  }
  EXPECT_TRUE(EstruturaUnicaNaInclusao("97.02.99"));
  EXPECT_FALSE(EstruturaUnicaNaAlteracao("98.02.01"));
}

// System codes: none typed from 5000 on, none deleted above 4999.
TEST_P(GravacaoEventoTeste, CodigosDoSistema) {
  Responder({"Sim", "Sim"});
  EXPECT_EQ(Incluir({{"CODIGOEVENTO", "5000"}, {"CODIGOESTRUT", "01.03"}}),
            "Os Eventos acima de 5000 não podem ser incluídos! São internos do Sistema.");
  EXPECT_EQ(Incluir({{"CODIGOEVENTO", "4999"}, {"CODIGOESTRUT", "01.03"}}), "");
  auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOEVENTO", {TnValor(std::int16_t{5020})}));
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); }), kMsgExcluirEventoInterno);
  ASSERT_TRUE(ds.Locate("CODIGOEVENTO", {TnValor(std::int16_t{4999})}));
  Responder({"Sim"});
  EXPECT_EQ(Erro(dm, [&] { dm.ExcluirPerguntando("Eventos"); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 4999"), "0;");
}

// An in-kind item may not sit in another's base, even saved unchanged; a new
// item asks for its accounting table while a company does accounting.
TEST_P(GravacaoEventoTeste, InNaturaNaBaseETabelaContabil) {
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOPROCED = 33 WHERE CODIGOEVENTO = 12");
  Semear("EVENTOBASE", {{"CODIGOEVENTOREF", 13}, {"SEQ", 1}, {"SINALEVENTO", 1}, {"CODIGOEVENTOUTIL", 12},
                        {"TIPO", std::string("01")}});
  EXPECT_EQ(Alterar(12, {}), kMsgInNaturaNaBase);
  ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET CONTABILIZA = '1'");
  const std::string antes = Linhas("SELECT COUNT(*) FROM EVENTO");
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Incluir({{"CODIGOESTRUT", "01.03"}}), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto,
            "Falta Informar a \"Tabela Contábil\" que é utilizada para a \"Contabilização\" !\r\nContinuar mesmo "
            "assim ?");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTO"), antes);
}

// Another user's pending recomputation: what cannot change the order saves,
// what can is refused and drops the module's unsaved rows. The mark is taken
// with the row and the recomputation runs as the module closes.
TEST_P(GravacaoEventoTeste, TravaDaOrdemDosEventos) {
  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 0, NOMEUSUARIOORDEMEVENTO = 'outro'");
  EXPECT_EQ(Alterar(12, {{"VALORCALCULO", "25,00"}}), "");
  auto& dm = Editar(13);
  Tipo(dm, {{"VALORCALCULO", "9,00"}});
  dm.nClientDataSet().Post();
  dm.nClientDataSet().Edit();
  Tipo(dm, {{"INSS13", "1"}});
  EXPECT_EQ(Erro([&] { dm.nClientDataSet().Post(); }),
            "Usuário 'outro' está alterando o cadastro de eventos, aguarde...");
  EXPECT_EQ(dm.nClientDataSet().ChangeCount(), 0);
  EXPECT_EQ(Linhas("SELECT VALORCALCULO, INSS13 FROM EVENTO WHERE CODIGOEVENTO = 13"), "0.00,0;");

  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 1, NOMEUSUARIOORDEMEVENTO = NULL");
  EXPECT_EQ(Alterar(13, {{"INSS13", "1"}}), "");
  EXPECT_EQ(Marca(), "0," + Contexto().NomeUsuario() + ";");
  DestruirDMDefinitivo("TnRuvDMEvento");
  EXPECT_EQ(Marca(), "1,;");
}

TEST_P(GravacaoEventoTeste, OrdenarEventosNomeiaEstruturasRepetidas) {
  auto& roteiro = Responder();
  auto& dm = Abrir<TnRuvDMEvento>("TnRuvDMEvento");
  dm.OrdenarEventos();
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOESTRUT = '03.07.01.02' WHERE CODIGOEVENTO IN (12, 13)");
  dm.OrdenarEventos();
  ASSERT_EQ(roteiro.Mensagens().size(), 2u);
  EXPECT_EQ(roteiro.Mensagens()[0].texto, kMsgOrdenarEventosConcluido);
  EXPECT_EQ(roteiro.Mensagens()[1].texto,
            "Ordenar Eventos concluído com sucesso!\r\nAtenção! Foram identificados eventos de antecipação de férias "
            "com estruturas idênticas.\r\nPara evitar inconsistências, mantenha apenas um evento com essa estrutura "
            "no cadastro:\r\nEstrutura: 03.07.01.02 - Antecipação 1/3 Sobre Férias\r\n");
  EXPECT_EQ(Marca(), "1,;");
}

// ---------------------------------------------------------------- eSocial rubric data

TEST_P(GravacaoEventoTeste, PisPasepSegueAsChavesDoPis) {
  auto& dm = Editar(12);
  struct Caso {
    const char *mensal, *ferias, *decimo, *esperado;
  };
  for (const Caso& c : {Caso{"0", "0", "-1", "12"}, Caso{"0", "1", "1", "11"}, Caso{"-1", "0", "0", "11"},
                        Caso{"0", "0", "0", "00"}}) {
    Tipo(dm, {{"PISMENSAL", c.mensal}, {"PISFERIAS", c.ferias}, {"PIS13", c.decimo}});
    EXPECT_EQ(Texto(dm, "CODINCPISPASEP"), c.esperado) << c.mensal << c.ferias << c.decimo;
  }
}

// Not sent to eSocial: the rubric data is blanked; the nature follows the
// structure only while it can be typed.
TEST_P(GravacaoEventoTeste, NaoGerarNoESocialENaturezaDaEstrutura) {
  auto& dm = Editar(12);
  Tipo(dm, {{"CODIGOESTRUT", "07.02.02"}});
  EXPECT_EQ(Texto(dm, "CODIGOEVENTOESOCIAL"), "9951");
  Tipo(dm, {{"CODIGOESTRUT", "01.03"}});
  EXPECT_EQ(Texto(dm, "CODIGOEVENTOESOCIAL"), "9951");  // outside the table: unchanged
  Tipo(dm, {{"GERARESOCIAL", "0"}});
  for (const auto& [campo, valor] : std::vector<std::pair<const char*, const char*>>{
           {"CODIGOEVENTOESOCIAL", "(vazio)"}, {"INCIDESOCIALIRRF", "9"}, {"REMUNSEGDESEMPULT", "0"},
           {"INCIDESOCIALCP", "0"}, {"INCIDESOCIALFGTS", "0"}, {"CODINCPISPASEP", "00"}})
    EXPECT_EQ(Texto(dm, campo), valor) << campo;
  EXPECT_FALSE(dm.EstadoCampo("CODIGOEVENTOESOCIAL").enabled);
  Tipo(dm, {{"CODIGOESTRUT", "07.01.01"}});
  EXPECT_EQ(Texto(dm, "CODIGOEVENTOESOCIAL"), "(vazio)");
}

TEST_P(GravacaoEventoTeste, IncidenciasRecusadas) {
  ExecutarSQLDireto("UPDATE ESOCIALEVENTO SET CODINCCP = '0' WHERE CODIGOEVENTOESOCIAL = 1205");
  ExecutarSQLDireto("UPDATE ESOCIALEVENTO SET CODINCCP = '1' WHERE CODIGOEVENTOESOCIAL = 1000");
  const std::string cp15 = std::string("INCIDESOCIALCP: ") + payroll::kMsgIncidenciaCP15e16;
  struct Caso {
    TnParesCampo campos;
    std::string erro;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"INCIDESOCIALCP", "23"}},
            "INCIDESOCIALCP: As incidências tributárias da Previdência Social 23,24 e/ou 61 foram descontinuadas, "
            "revise."},
           {{{"INCIDESOCIALCP", "15"}}, cp15},                                 // CODINCCP "0"
           {{{"CODIGOEVENTOESOCIAL", ""}, {"INCIDESOCIALCP", "16"}}, cp15},   // no nature in the table
           {{{"CODIGOEVENTOESOCIAL", "7777"}},
            "A natureza da rubrica eSocial 7777 não está vigente em " + TnData::Hoje().ParaTextoBR() +
                " na tabela de naturezas do eSocial."},
           {{{"CODIGOEVENTOESOCIAL", "1000"}, {"INCIDESOCIALCP", "15"}}, ""}}) {
    SCOPED_TRACE(c.erro);
    Responder({"Sim", kLegendaRevisaoIncidencias});  // the divergence, then the version
    EXPECT_EQ(Alterar(12, c.campos), c.erro);
  }
  payroll::TnRuvUtilIncidenciaIRRF irrf(0);
  EXPECT_FALSE(irrf.ValidarPorCodigoIncidencia(8, TnData::Hoje()));
  EXPECT_EQ(irrf.Mensagem(), "A incidência tributária para IRRF 8 não existe na tabela do eSocial.");
  EXPECT_TRUE(irrf.ValidarPorCodigoIncidencia(11, TnData::Hoje()));
}

// The divergence names each field with its suggestion; "Não" leaves the row.
TEST_P(GravacaoEventoTeste, DivergenciaDaSugestao) {
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Alterar(12, {{"INCIDESOCIALCP", "13"}}), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto,
            "O Campo de Incidência para o eSocial está Diferente da Sugestão do Sistema.\r\nCampos divergentes: "
            "\r\nIncidência Tributária Previdência Social = 11, \r\n\r\nDeseja Continuar?");
  EXPECT_EQ(Linhas("SELECT INCIDESOCIALCP FROM EVENTO WHERE CODIGOEVENTO = 12"), "11;");
}

// A change the rubric table reports is saved with its version, asked first:
// a revision corrects the only version in place, a legal change dated on a
// month adds one, declining saves neither; the conference date is stamped.
TEST_P(GravacaoEventoTeste, VersaoDaAlteracaoNaMesmaGravacao) {
  if (!nFindClass("TnRuvDMEventoHistorico")) GTEST_SKIP() << "histórico não registrado";
  Responder({kLegendaRevisaoIncidencias});
  EXPECT_EQ(Alterar(12, {{"DESCREVENTO", "Adicional Noturno"}}), "");
  EXPECT_EQ(Versoes(12), "01/01/1900,1,11,Adicional Noturno,3,2,0;");

  {
    auto escopo = std::make_unique<TnEscopoInterlocutor>(
        Contexto(), [] {
          auto r = std::make_unique<TnInterlocutorRoteiroDigitado>(std::vector<std::string>{"03/2026"});
          r->Responder("Sim").Responder(kLegendaAlteracaoLegal);
          return r;
        }());
    EXPECT_EQ(Alterar(12, {{"INCIDESOCIALCP", "13"}}), "");
  }
  EXPECT_EQ(Versoes(12), "01/01/1900,1,11,Adicional Noturno,3,2,0;01/03/2026,2,13,Adicional Noturno,2,3,1;");
  EXPECT_EQ(Linhas("SELECT INCIDESOCIALCP, DATACONFER FROM EVENTO WHERE CODIGOEVENTO = 12"),
            "13," + TnData::Hoje().ParaTextoBR() + ";");

  Responder({"Cancelar"});
  EXPECT_EQ(Alterar(12, {{"INCIDESOCIALCP", "11"}}), kMsgMotivoAlteracao);
  EXPECT_EQ(Linhas("SELECT INCIDESOCIALCP FROM EVENTO WHERE CODIGOEVENTO = 12"), "13;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 12"), "2;");

  // What the rubric table does not report asks for no version (only the
  // divergence of the incidence left at 13).
  Responder({"Sim"});
  EXPECT_EQ(Alterar(12, {{"VALORCALCULO", "30,00"}}), "");
}

// A new item gets its first version, and the conference date when it has
// incidences.
TEST_P(GravacaoEventoTeste, PrimeiraVersaoDoNovoEvento) {
  Responder({"Sim"});
  EXPECT_EQ(Incluir({{"CODIGOEVENTO", "777"}, {"CODIGOESTRUT", "01.03"}, {"INSSMENSAL", "1"}}), "");
  EXPECT_EQ(Linhas("SELECT INCIDESOCIALCP, DATACONFER FROM EVENTO WHERE CODIGOEVENTO = 777"),
            "11," + TnData::Hoje().ParaTextoBR() + ";");
  EXPECT_EQ(Versoes(777), "01/01/1900,1,11,Novo,0,1,0;");
}

TAVIREL_NOS_DOIS_MOTORES(GravacaoEventoTeste);

TAVIREL_NOS_DOIS_MOTORES(EventoTeste);

}  // namespace
}  // namespace nRuvDMEvento_U_test
}  // namespace corvane
