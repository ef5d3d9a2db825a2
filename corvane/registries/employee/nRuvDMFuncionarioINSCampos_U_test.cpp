#include "nFuncionarioINSTeste_U.h"
#include "nRegrasCamposCadastro_U.h"

#include <string>
#include <vector>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace corvane::teste {
namespace nRuvDMFuncionarioINSCampos_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

using namespace fw;
using fw::teste::Data;

class RuvDMFuncionarioINSCamposTeste : public TnFuncionarioINSTeste {
 protected:
  // A new row configured whole, as the screen configures it.
  TnRuvDMFuncionarioINS& Novo() {
    TnRuvDMFuncionarioINS& dm = NovoCadastro();
    dm.ConfigurarCampo(nullptr);
    return dm;
  }
  // The next case on a fresh row.
  static void Recomecar(TnRuvDMFuncionarioINS& dm) {
    dm.Cancelar();
    dm.nClientDataSet().Append();
    dm.ConfigurarCampo(nullptr);
  }
  // Typed as a person types it, then configured as its change does.
  static void Tecla(TnRuvDMFuncionarioINS& dm, const char* campo, std::string_view texto) {
    DigitarCampo(dm, campo, texto);
    dm.ChecarConfigurarCampo(dm.nClientDataSet().FieldByName(campo));
  }
  static bool Aberto(const TnRuvDMFuncionarioINS& dm, const char* campo) { return dm.EstadoCampo(campo).enabled; }
  static bool Exigido(TnRuvDMFuncionarioINS& dm, const char* campo) {
    return dm.nClientDataSet().FieldByName(campo).Required;
  }
  static std::string Valor(TnRuvDMFuncionarioINS& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? "(nulo)" : f.ComoString();
  }
};

// The union contribution of the admission year: admitted up to 1 March it
// is deducted in March, in March the person says whether it was paid, from
// April on it was.
TEST_P(RuvDMFuncionarioINSCamposTeste, AdmissaoDecideOMesDaContribuicaoSindical) {
  struct Caso {
    const char* admissao;
    const char* descontouNoAno;
    bool descontouAberto;
    bool mesAberto;
  };
  const Caso casos[] = {
      {"01/03/2025", "0", false, false},
      {"02/03/2025", "0", true, true},
      {"31/03/2025", "0", true, true},
      {"01/04/2025", "1", true, false},
      {"30/11/2025", "1", true, false},
      {"10/12/2025", "1", true, false},
  };
  auto& dm = Novo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.admissao);
    Recomecar(dm);
    Tecla(dm, "DATAADM", c.admissao);
    EXPECT_EQ(Valor(dm, "DESCANOADMISSAO"), c.descontouNoAno);
    EXPECT_EQ(Valor(dm, "MESCONTRIBSIND"), "3");
    EXPECT_EQ(Aberto(dm, "DESCANOADMISSAO"), c.descontouAberto);
    EXPECT_EQ(Aberto(dm, "MESCONTRIBSIND"), c.mesAberto);
  }
  dm.Cancelar();
}

TEST_P(RuvDMFuncionarioINSCamposTeste, SemDescontoNoAnoOMesSegueAAdmissao) {
  auto& dm = Novo();
  Tecla(dm, "DATAADM", "15/04/2025");
  Tecla(dm, "DESCANOADMISSAO", "0");
  EXPECT_EQ(Valor(dm, "MESCONTRIBSIND"), "5");
  EXPECT_TRUE(Aberto(dm, "MESCONTRIBSIND"));
  Tecla(dm, "DESCANOADMISSAO", "1");
  EXPECT_EQ(Valor(dm, "MESCONTRIBSIND"), "3");
  EXPECT_FALSE(Aberto(dm, "MESCONTRIBSIND"));
  dm.Cancelar();
}

// Admitted in December: the contribution falls in December or January.
TEST_P(RuvDMFuncionarioINSCamposTeste, AdmitidoEmDezembroSoPagaEmDezembroOuJaneiro) {
  auto& dm = Novo();
  Tecla(dm, "DATAADM", "10/12/2025");
  Tecla(dm, "DESCANOADMISSAO", "0");
  EXPECT_EQ(Valor(dm, "MESCONTRIBSIND"), "12");
  EXPECT_EQ(Erro([&] { Tecla(dm, "MESCONTRIBSIND", "11"); }),
            std::string("MESCONTRIBSIND: ") + kMsgMesContribSindDezembro);
  EXPECT_EQ(Valor(dm, "MESCONTRIBSIND"), "12");
  EXPECT_EQ(Erro([&] { Tecla(dm, "MESCONTRIBSIND", "1"); }), "");
  EXPECT_EQ(Valor(dm, "MESCONTRIBSIND"), "1");
  dm.Cancelar();
}

TEST_P(RuvDMFuncionarioINSCamposTeste, NacionalidadeAbreOsCamposDoEstrangeiroEDoNaturalizado) {
  struct Caso {
    const char* nacionalidade;
    bool naturalizado;
    bool nascidoNoExterior;
    bool estrangeiro;
  };
  const Caso casos[] = {
      {"20", true, false, true},
      {"15", false, true, false},
      {"10", false, false, false},
  };
  auto& dm = Novo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nacionalidade);
    Tecla(dm, "NACIONALIDADE", c.nacionalidade);
    for (const char* campo : {"PORTNATNUMERO", "PORTNATDATA", "DATANATURAL"})
      EXPECT_EQ(Aberto(dm, campo), c.naturalizado) << campo;
    EXPECT_EQ(Exigido(dm, "DATANATURAL"), c.naturalizado);
    EXPECT_EQ(Exigido(dm, "PAISORIGEM"), c.nascidoNoExterior);
    for (const char* campo : {"DATACHEGADA", "TIPOVISTO", "CASADOBR", "FILHOSBR", "CARTRNE", "TMPRESID"})
      EXPECT_EQ(Aberto(dm, campo), c.estrangeiro) << campo;
    // The naturalised worker's RNE is not asked.
    EXPECT_FALSE(Exigido(dm, "CARTRNE"));
  }
  dm.Cancelar();
}

TEST_P(RuvDMFuncionarioINSCamposTeste, ModoDePagamentoAbreBancoContaEPix) {
  struct Caso {
    const char* modo;
    bool banco;
    bool conta;
  };
  const Caso casos[] = {{"1", false, false}, {"2", true, false}, {"3", true, true}};
  auto& dm = Novo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    Tecla(dm, "MODOPGTO", c.modo);
    EXPECT_EQ(Aberto(dm, "CODIGOBANCO"), c.banco);
    for (const char* campo : {"TIPOCONTA", "NUMEROAGENCIA", "NUMEROCONTA", "DIGITOCONTA", "TIPOPIX", "CHAVEPIX"})
      EXPECT_EQ(Aberto(dm, campo), c.conta) << campo;
  }
  dm.Cancelar();
}

// The origin of a worker of another employer, and the ceding employer,
// belong to their categories; another category empties them.
TEST_P(RuvDMFuncionarioINSCamposTeste, CategoriaAbreEEsvaziaOsCamposDaOrigem) {
  auto& dm = Novo();
  EXPECT_FALSE(Aberto(dm, "MATRICORIG"));
  Tecla(dm, "CATEGESOCIAL", "401");
  for (const char* campo : {"CATEGORIG", "CNPJORIGEM", "DATAADMORIG", "MATRICORIG"}) EXPECT_TRUE(Aberto(dm, campo)) << campo;
  EXPECT_FALSE(Aberto(dm, "CNPJCEDNT"));
  Tecla(dm, "MATRICORIG", "A-77");
  Tecla(dm, "DATAADMORIG", "01/02/2020");
  Tecla(dm, "CATEGESOCIAL", "101");
  for (const char* campo : {"CATEGORIG", "CNPJORIGEM", "DATAADMORIG", "MATRICORIG"}) {
    EXPECT_FALSE(Aberto(dm, campo)) << campo;
    EXPECT_EQ(Valor(dm, campo), "(nulo)") << campo;
  }
  Tecla(dm, "CATEGESOCIAL", "410");
  for (const char* campo : {"CATEGORIGCEDIDO", "CNPJCEDNT", "MATRICCED", "DTADMCED", "INFONUS"})
    EXPECT_TRUE(Aberto(dm, campo)) << campo;
  dm.Cancelar();
}

// With the salary structure the amounts come from the salary table.
TEST_P(RuvDMFuncionarioINSCamposTeste, EstruturaSalarialTrocaValoresPelaTabela) {
  for (const char* estrutura : {"1", "0"}) {
    SCOPED_TRACE(estrutura);
    Contexto().SetarValorExternalVar("gUtilEstrutSal", estrutura);
    auto& dm = Novo();
    const bool tabela = std::string(estrutura) == "1";
    EXPECT_EQ(Aberto(dm, "CODIGOTABSAL"), tabela);
    for (const char* campo : {"TIPOSALARIO", "VALORSAL", "COMPLSAL", "ANTECSAL"}) EXPECT_EQ(Aberto(dm, campo), !tabela) << campo;
    dm.Cancelar();
  }
}

// A first job or a transfer in gets no unemployment insurance.
TEST_P(RuvDMFuncionarioINSCamposTeste, TipoDeAdmissaoCagedDecideOSeguroDesemprego) {
  auto& dm = Novo();
  Tecla(dm, "TIPOADMCAGED", "20");
  EXPECT_TRUE(Aberto(dm, "RECEBSEGURODESEMPREGO"));
  EXPECT_TRUE(Exigido(dm, "RECEBSEGURODESEMPREGO"));
  EXPECT_FALSE(Aberto(dm, "DATATRANSFEMP"));
  Tecla(dm, "RECEBSEGURODESEMPREGO", "1");
  for (const char* tipo : {"10", "70"}) {
    SCOPED_TRACE(tipo);
    Tecla(dm, "TIPOADMCAGED", tipo);
    EXPECT_EQ(Valor(dm, "RECEBSEGURODESEMPREGO"), "0");
    EXPECT_FALSE(Aberto(dm, "RECEBSEGURODESEMPREGO"));
    EXPECT_FALSE(Exigido(dm, "RECEBSEGURODESEMPREGO"));
    EXPECT_EQ(Aberto(dm, "DATATRANSFEMP"), std::string(tipo) == "70");
    EXPECT_EQ(Exigido(dm, "DATATRANSFEMP"), std::string(tipo) == "70");
  }
  dm.Cancelar();
}

TEST_P(RuvDMFuncionarioINSCamposTeste, SituacaoDaConvocacaoDecideOsStatusOferecidos) {
  auto& dm = Novo();
  EXPECT_FALSE(Aberto(dm, "SITUACAO"));  // an intermittent worker's only
  Tecla(dm, "CATEGESOCIAL", "111");
  EXPECT_TRUE(Aberto(dm, "SITUACAO"));
  Tecla(dm, "STATUS", "4");
  Tecla(dm, "SITUACAO", "1");  // Pendente
  EXPECT_EQ(dm.GetDefinicao("STATUS").NomesValores(), TnNomesValores::Ler("Novo=0\nEnviado=1"));
  EXPECT_EQ(Valor(dm, "STATUS"), "(nulo)");  // Calculado is not offered
  EXPECT_FALSE(Aberto(dm, "DATASITUACAO"));
  Tecla(dm, "SITUACAO", "0");  // Aceito
  EXPECT_EQ(dm.Campos().TrocarNomesValores(), "Recebido=2");
  EXPECT_TRUE(Aberto(dm, "DATASITUACAO"));
  EXPECT_TRUE(Exigido(dm, "DATASITUACAO"));
  // A convocation typed makes the rest of it required.
  Tecla(dm, "DATACONVOCACAO", "16/03/2026");
  for (const char* campo : {"CODIGOCONVOCACAO", "DATAPAGAMENTO", "SITUACAO", "STATUS"}) EXPECT_TRUE(Exigido(dm, campo)) << campo;
  Tecla(dm, "CATEGESOCIAL", "101");
  EXPECT_FALSE(Aberto(dm, "SITUACAO"));
  EXPECT_FALSE(Exigido(dm, "DATAPAGAMENTO"));
  dm.Cancelar();
}

// Directors, domestic workers, cooperative members and clergy pay their own
// social security: the carnet and its GPS taxes.
TEST_P(RuvDMFuncionarioINSCamposTeste, TipoDeContratoDecideInscricaoECarne) {
  struct Caso {
    const char* tipo;
    bool inscricaoINSS;
    bool tipoInscricao;
    bool carne;
    const char* inscricaoSefip;
  };
  const Caso casos[] = {
      {"1", false, false, false, "1"},  // employee, 02
      {"3", false, false, true, "2"},   // director, 04
      {"6", true, true, true, "2"},     // domestic, 06
  };
  auto& dm = Novo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    Tecla(dm, "CODIGOTIPOCONTR", c.tipo);
    EXPECT_EQ(Aberto(dm, "NUMEROINSCRINSS"), c.inscricaoINSS);
    EXPECT_EQ(Aberto(dm, "TIPOINSCRSEFIP"), c.tipoInscricao);
    EXPECT_EQ(Aberto(dm, "EMITIRCARNE"), c.carne);
    EXPECT_EQ(Valor(dm, "TIPOINSCRSEFIP"), c.inscricaoSefip);
  }
  const char* impostos[] = {"CODIGOIMPOSTO", "VARIACAOIMPOSTO", "CODIGOIMPOSTO13", "VARIACAOIMPOSTO13", "INSSFOLHA"};
  Tecla(dm, "EMITIRCARNE", "1");
  for (const char* campo : impostos) EXPECT_TRUE(Aberto(dm, campo)) << campo;
  Tecla(dm, "EMITIRCARNE", "0");
  for (const char* campo : impostos) EXPECT_FALSE(Aberto(dm, campo)) << campo;
  // A director is registered in the INSS under the PIS.
  Tecla(dm, "PISFUNC", "120.56376.24-7");
  Tecla(dm, "CODIGOTIPOCONTR", "3");
  EXPECT_EQ(Valor(dm, "NUMEROINSCRINSS"), Valor(dm, "PISFUNC"));
  EXPECT_NE(Valor(dm, "PISFUNC"), "(nulo)");
  EXPECT_FALSE(Aberto(dm, "CODIGOSIND"));
  EXPECT_FALSE(Exigido(dm, "CODIGOSIND"));
  dm.Cancelar();
}

// One PPP mark from the seven flags, whichever of them changes; the field
// itself is never typed here.
TEST_P(RuvDMFuncionarioINSCamposTeste, MarcaPPPSegueAsSeteDeficiencias) {
  struct Caso {
    const char* campo;
    const char* valor;
    const char* marca;
    bool observacao;
  };
  const Caso casos[] = {
      {"DEFVISUAL", "1", "2", true},  {"DEFREABILITADO", "1", "1", true}, {"DEFREABILITADO", "0", "2", true},
      {"DEFVISUAL", "0", "3", false}, {"DEFFISICA", "1", "2", true},      {"DEFCOTA", "1", "2", true},
      {"DEFFISICA", "0", "2", true},  {"DEFCOTA", "0", "3", false},
  };
  auto& dm = Novo();
  for (const char* campo : kCamposDeficiencia) Tecla(dm, campo, "0");
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + "=" + c.valor);
    Tecla(dm, c.campo, c.valor);
    EXPECT_EQ(Valor(dm, "BRPDHPPP"), c.marca);
    EXPECT_EQ(Aberto(dm, "DEFOBS"), c.observacao);
    EXPECT_FALSE(Aberto(dm, "BRPDHPPP"));
  }
  dm.Cancelar();
}

// An intern is a grant holder of an internship category.
TEST_P(RuvDMFuncionarioINSCamposTeste, EstagiarioBolsistaAbreOsCamposDoEstagio) {
  Semear("TIPOCONTRATO", {{"CODIGOTIPOCONTR", 7}, {"DESCRTIPOCONTR", "Estagiário Bolsista"}, {"TIPOCONTR", "05"},
                          {"CATEGORIA", "01"}, {"CATEGESOCIAL", 901}, {"VINCULO", 0}, {"BOLSISTA", "1"}});
  Semear("TIPOCONTRATOEMPRESA", {{"CODIGOEMPRESA", 1}, {"CODIGOTIPOCONTR", 7}});
  struct Caso {
    const char* tipo;
    bool estagio;
  };
  const Caso casos[] = {{"7", true}, {"4", false}};  // type 4 is no grant holder
  auto& dm = Novo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    Tecla(dm, "CODIGOTIPOCONTR", c.tipo);
    Tecla(dm, "CATEGESOCIAL", "901");
    for (const char* campo : {"AREAATUACAO", "INSTITUICAOENSINO", "AGENTEINTEGRACAO", "CODIGOSUPERVISORESTAGIO"})
      EXPECT_EQ(Aberto(dm, campo), c.estagio) << campo;
    EXPECT_EQ(Exigido(dm, "INSTITUICAOENSINO"), c.estagio);
    EXPECT_TRUE(Exigido(dm, "NATUREZAESTAGIO"));
  }
  dm.Cancelar();
}

// The first acquisition period starts on admission, for a type entitled to
// vacations only.
TEST_P(RuvDMFuncionarioINSCamposTeste, PrimeiroPeriodoAquisitivoComecaNaAdmissao) {
  auto& dm = Novo();
  Tecla(dm, "DATAADM", "02/03/2026");
  Tecla(dm, "CODIGOTIPOCONTR", "1");
  dm.Campos().ConfigurarPrimeiroPeriodoAquisitivo();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DATAINPERAQUIS").ComoData(), Data("02/03/2026"));
  EXPECT_TRUE(Aberto(dm, "DATAINPERAQUIS"));
  EXPECT_TRUE(Exigido(dm, "DATAINPERAQUIS"));
  EXPECT_EQ(dm.Campos().TipoContr(), "02");
  Tecla(dm, "CODIGOTIPOCONTR", "3");  // a director has no vacation entitlement
  dm.Campos().ConfigurarPrimeiroPeriodoAquisitivo();
  EXPECT_FALSE(Aberto(dm, "DATAINPERAQUIS"));
  EXPECT_FALSE(Exigido(dm, "DATAINPERAQUIS"));
  EXPECT_EQ(dm.Campos().TipoContr(), "04");
  dm.Cancelar();
}

// A union without an assistance-fee rule takes the fee in the admission
// month; one that lets the worker choose asks for the month.
TEST_P(RuvDMFuncionarioINSCamposTeste, TaxaAssistencialDoSindicato) {
  auto& dm = Novo();
  Tecla(dm, "DATAADM", "15/04/2026");
  Tecla(dm, "CODIGOSIND", "1");
  EXPECT_FALSE(Aberto(dm, "MESTAXAASSISTENCIAL"));
  EXPECT_EQ(Valor(dm, "MESTAXAASSISTENCIAL"), "4");
  dm.Cancelar();
  Semear("SINDCONTRIB", {{"CODIGOSIND", 1}, {"CONTRIBSIND", 2}, {"DATAINICIAL", Data("01/01/2020")},
                         {"DESCONTADMASSISTENCIAL", "1"}});
  Semear("SINDCONTRIB", {{"CODIGOSIND", 1}, {"CONTRIBSIND", 2}, {"DATAINICIAL", Data("01/01/2025")},
                         {"DESCONTADMASSISTENCIAL", "2"}});
  Recomecar(dm);
  Tecla(dm, "CODIGOSIND", "1");
  EXPECT_TRUE(Aberto(dm, "MESTAXAASSISTENCIAL"));
  EXPECT_TRUE(Exigido(dm, "MESTAXAASSISTENCIAL"));
  dm.Cancelar();
}

// A temporary worker states why, how and whom the worker replaces.
TEST_P(RuvDMFuncionarioINSCamposTeste, TrabalhadorTemporarioInformaOMotivo) {
  auto& dm = Novo();
  EXPECT_FALSE(Aberto(dm, "MOTIVOCONTRAT"));
  Tecla(dm, "CATEGESOCIAL", "106");
  for (const char* campo : {"MOTIVOCONTRAT", "JUSTCONTR"}) {
    EXPECT_TRUE(Aberto(dm, campo)) << campo;
    EXPECT_TRUE(Exigido(dm, campo)) << campo;
  }
  EXPECT_FALSE(Aberto(dm, "CODIGOFUNCCONTRSUBST"));
  Tecla(dm, "MOTIVOCONTRAT", "1");
  EXPECT_TRUE(Aberto(dm, "CODIGOFUNCCONTRSUBST"));
  EXPECT_TRUE(Exigido(dm, "CODIGOFUNCCONTRSUBST"));
  dm.Cancelar();
}

TEST_P(RuvDMFuncionarioINSCamposTeste, ChaveDoContratoProtegidaDepoisDeGravada) {
  auto& dm = Novo();
  dm.Campos().ProtegerChaveContrato(true);
  EXPECT_FALSE(dm.CampoEditavel("CODIGOFUNCCONTR"));
  EXPECT_FALSE(Aberto(dm, "CODIGOFUNCPESSOA"));
  dm.Campos().ProtegerChaveContrato(false);
  EXPECT_TRUE(dm.CampoEditavel("CODIGOFUNCCONTR"));
  EXPECT_TRUE(Aberto(dm, "CODIGOFUNCPESSOA"));
  dm.Cancelar();
}

// Trainings are recorded of employees only: a type without employment
// bond leaves the choice open.
TEST_P(RuvDMFuncionarioINSCamposTeste, TreinamentosSoComVinculo) {
  struct Caso {
    const char* tipo;
    const char* cadastra;
  };
  const Caso casos[] = {{"3", "0"}, {"1", "(nulo)"}};  // director without bond, employee
  auto& dm = Novo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    Tecla(dm, "CODIGOTIPOCONTR", c.tipo);
    dm.Campos().ConfigurarCadastraTreiCap();
    EXPECT_EQ(Valor(dm, "CADASTRATREICAP"), c.cadastra);
  }
  dm.Cancelar();
}

// The work card is given whole once its number is.
TEST_P(RuvDMFuncionarioINSCamposTeste, CarteiraDeTrabalhoExigidaPeloNumero) {
  auto& dm = Novo();
  Tecla(dm, "UTILIZACARTEIRADIGITAL", "0");
  EXPECT_FALSE(Exigido(dm, "SERIECTPS"));
  Tecla(dm, "NUMEROCTPS", "1234567");
  for (const char* campo : {"NUMEROCTPS", "SERIECTPS", "SIGLAESTADOCTPS"}) EXPECT_TRUE(Exigido(dm, campo)) << campo;
  Tecla(dm, "NUMEROCTPS", "");
  for (const char* campo : {"NUMEROCTPS", "SERIECTPS", "SIGLAESTADOCTPS"}) EXPECT_FALSE(Exigido(dm, campo)) << campo;
  dm.Cancelar();
}

// The call goes out four days before the convocation starts.
TEST_P(RuvDMFuncionarioINSCamposTeste, ConvocacaoEscolhidaDataOChamado) {
  Semear("CONVOCACAOINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOCONVOCACAO", 5}, {"DESCRICAO", "Feira"},
                                    {"DATAINICIAL", Data("20/03/2026")}, {"DATAFINAL", Data("31/03/2026")}});
  auto& dm = Novo();
  Tecla(dm, "CATEGESOCIAL", "111");
  Tecla(dm, "CODIGOCONVOCACAO", "5");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DATACONVOCACAO").ComoData(), Data("16/03/2026"));
  dm.Cancelar();
}

// The screen opens empty: the rules wait for a row.
TEST_P(RuvDMFuncionarioINSCamposTeste, TelaVaziaNaoTemLinhaParaConfigurar) {
  auto& dm = Cadastro();
  EXPECT_EQ(Erro([&] {
              dm.ConfigurarCampo(nullptr);
              dm.Campos().ConfigurarCampoIntermitente(nullptr);
              dm.Campos().ConfigurarCamposCaged();
              dm.Campos().ConfigurarCamposTipoContrato();
              dm.Campos().ConfigurarPrimeiroPeriodoAquisitivo();
              dm.Campos().ConfigurarCadastraTreiCap();
            }),
            "");
  EXPECT_EQ(dm.Campos().TipoContr(), "");
  EXPECT_FALSE(dm.Campos().DescrTipoJornadaEditavel());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncionarioINSCamposTeste);

}  // namespace
}  // namespace nRuvDMFuncionarioINSCampos_U_test
}  // namespace corvane::teste
