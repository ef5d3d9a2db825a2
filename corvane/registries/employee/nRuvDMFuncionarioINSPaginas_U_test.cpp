#include "nFuncionarioINSTeste_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"

namespace corvane::teste {
namespace nRuvDMFuncionarioINSPaginas_U_test {

using namespace fw;

namespace {

using namespace fw;

// A field and the text it must show (its value, label, page or message).
struct CampoTexto {
  const char *campo, *texto;
};

class RuvDMFuncionarioINSPaginasTeste : public TnFuncionarioINSTeste {
 protected:
  static std::string Valor(TnRuvDMFuncionarioINS& dm, const char* campo) {
    return dm.nClientDataSet().FieldByName(campo).ComoString();
  }
  static std::vector<std::string> Valores(TnRuvDMFuncionarioINS& dm, const char* campo) {
    std::vector<std::string> r;
    for (const TnNomeValor& item : dm.GetDefinicao(campo).NomesValores().Itens()) r.push_back(item.valor);
    return r;
  }
};

// What a clerk finds in a new registration before typing anything.
TEST_P(RuvDMFuncionarioINSPaginasTeste, NovaLinhaTrazOsPadroes) {
  auto& dm = NovoCadastro();
  for (const CampoTexto& c : {
        CampoTexto{"RACACOR", "9"}, CampoTexto{"DEFFISICA", "0"}, CampoTexto{"DEFCOTA", "0"},
        CampoTexto{"BRPDHPPP", "3"}, CampoTexto{"ESTADOCIVIL", "1"}, CampoTexto{"CASADOBR", "0"},
        CampoTexto{"OPTANTEFGTS", "1"}, CampoTexto{"TIPOVINCULO", "10"}, CampoTexto{"CATEGORIA", "01"},
        CampoTexto{"CATEGESOCIAL", "101"}, CampoTexto{"DIACONTREXP", "0"}, CampoTexto{"DIAPRORROGCONTREXP", "0"},
        CampoTexto{"CODIGOSIT", "1"}, CampoTexto{"RECEBEADTO", "3"}, CampoTexto{"RECEBE13SAL", "0"},
        CampoTexto{"PERPGTO", "1"}, CampoTexto{"MODOPGTO", "1"}, CampoTexto{"TIPOCONTA", "1"},
        CampoTexto{"PREVTERMAFASTVT", "0"}, CampoTexto{"PARTICPAT", "0"}, CampoTexto{"TIPOINSCRSEFIP", "1"},
        CampoTexto{"FORMACALCULO", "1"}, CampoTexto{"TIPOADMRAIS", "1"}, CampoTexto{"TIPOADMCAGED", "10"},
        CampoTexto{"TIPOSALARIO", "1"}, CampoTexto{"SINDICALIZADO", "0"}, CampoTexto{"DESCCUSTCONFED", "1"},
        CampoTexto{"DESCTAXAASSIST", "1"}, CampoTexto{"MESTAXAASSISTENCIAL", "3"}, CampoTexto{"MESCONTRIBSIND", "3"},
        CampoTexto{"LOCALCTBRATEIO", "2"}, CampoTexto{"JAEXPOSTO", "0"}, CampoTexto{"UTILIZACARTEIRADIGITAL", "1"},
        CampoTexto{"TIPOPIX", "0"}, CampoTexto{"SEXO", "1"}, CampoTexto{"GRAUINSTR", "7"},
        CampoTexto{"NACIONALIDADE", "10"}, CampoTexto{"AGENTENOCIVO", "00"},
        // No default: the clerk answers.
        CampoTexto{"PERFILVESPINO", ""}})
    EXPECT_EQ(Valor(dm, c.campo), c.texto) << c.campo;
  // Amounts start at zero.
  for (const char* campo : {"PERCADTO", "VALORSAL", "COMPLSAL", "ANTECSAL", "SALCARNE", "PERCINSALUB", "PERCPERICUL"})
    EXPECT_TRUE(dm.nClientDataSet().FieldByName(campo).Valor().ComoDecimal().EhZero()) << campo;
  dm.Cancelar();
}

// A union contribution is deducted only with the worker's written consent:
// a new worker starts without it, however the other union fields start.
TEST_P(RuvDMFuncionarioINSPaginasTeste, ContribuicaoSindicalNaoDescontadaDeInicio) {
  auto& dm = NovoCadastro();
  EXPECT_EQ(Valor(dm, "DESCCONTRIBSIND"), "0");
  EXPECT_EQ(Valor(dm, "DESCMENSSIND"), "0");
  EXPECT_EQ(dm.GetDefinicao("DESCCONTRIBSIND").ValorPadrao(), "0");
  DigitarCampo(dm, "DESCCONTRIBSIND", "1");
  EXPECT_EQ(Valor(dm, "DESCCONTRIBSIND"), "1");
  dm.Cancelar();
}

TEST_P(RuvDMFuncionarioINSPaginasTeste, RotulosMascarasEFormatos) {
  auto& dm = Cadastro();
  for (const CampoTexto& c : {
        CampoTexto{"NOMEFUNCGRAVA", "Nome"}, CampoTexto{"DATAADM", "Data de Admissão"}, CampoTexto{"CEPFUNC", "CEP"},
        CampoTexto{"ENDERELETR", "E-mail"}, CampoTexto{"RACACOR", "Raça/Cor"},
        CampoTexto{"TIPOVINCULO", "Tipo do Vínculo"}, CampoTexto{"CODIGOIMPOSTO13", "Imposto 13º GPS"},
        CampoTexto{"CHAVEPIX", "Chave Pix"},
        CampoTexto{"DESCANOADMISSAO", "Descontou Contrib. Sindical no Ano Admissão"},
        CampoTexto{"INDICATIVOLOCAL", "Indicativo do local da prestação de trabalho intermitente"},
        // From the dictionary's shared entries.
        CampoTexto{"CODIGOBANCO", "Banco"}, CampoTexto{"VARIACAOIMPOSTO", "Variação"}})
    EXPECT_EQ(dm.nClientDataSet().FieldByName(c.campo).Rotulo(), c.texto) << c.campo;
  struct Formato {
    const char *campo, *mascara, *exibicao;
  };
  for (const Formato& f : {Formato{"CPFFUNC", "999.999.999-99", ""}, Formato{"PISFUNC", "999.99999.99.9", ""},
                           Formato{"TITELEIT", "9999999999/99", ""}, Formato{"NUMEROINSCRINSS", "999.99999.99.9", ""},
                           Formato{"CNPJCEDNT", "AA.AAA.AAA/AAAA-99", ""}, Formato{"VALORSAL", "", "#0.00"},
                           Formato{"COMPLSAL", "", "#0.000000"}, Formato{"PERCINSALUB", "", "#0.00"}}) {
    EXPECT_EQ(dm.GetDefinicao(f.campo).EditMask(), f.mascara) << f.campo;
    EXPECT_EQ(dm.GetDefinicao(f.campo).DisplayFormat(), f.exibicao) << f.campo;
  }
  // The fields the save and the eSocial layer keep are never shown.
  for (const char* campo : {"NOMEFUNC", "SIGLAESTADOMINREG", "CODIGOUSUARIO", "DATAHORALCTO", "CODIGOESOCIALTRANSACAO",
                            "TIPOALTERACAOESOCIAL", "DATADEM", "SEQ"})
    EXPECT_FALSE(dm.nClientDataSet().FieldByName(campo).Visible) << campo;
  // The acquisition period's start is worked out, not typed; the rules still write it.
  EXPECT_FALSE(dm.GetDefinicao("DATAINPERAQUIS").Enabled());
  EXPECT_FALSE(dm.nClientDataSet().FieldByName("DATAINPERAQUIS").ReadOnly);
  EXPECT_FALSE(dm.GetDefinicao("SEQ").AutoIncrementar().ativo);  // the salary row's, not a code to propose
}

TEST_P(RuvDMFuncionarioINSPaginasTeste, ListasDeValoresEMensagens) {
  auto& dm = Cadastro();
  using Lista = std::vector<std::string>;
  EXPECT_EQ(Valores(dm, "SEXO"), (Lista{"1", "2"}));
  EXPECT_EQ(Valores(dm, "RACACOR"), (Lista{"1", "2", "4", "6", "8", "9"}));
  EXPECT_EQ(Valores(dm, "TIPOCONTA"), (Lista{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(dm.GetDefinicao("TIPOCONTA").NomesValores().LegendaDoValor("3"), "DOC");
  EXPECT_EQ(Valores(dm, "TIPOCHAVEPIX"), (Lista{"00", "01", "02", "03", "04"}));
  EXPECT_EQ(Valores(dm, "AGENTENOCIVO"), (Lista{"00", "15", "20", "25"}));
  EXPECT_EQ(Valores(dm, "FORMACALCULO"), (Lista{"1", "2", "3"}));
  EXPECT_EQ(Valores(dm, "STATUS"), (Lista{"0", "1", "2", "3", "4", "5"}));
  // The long lists are those of the registries the columns come from.
  const auto dicionario = TnDicionario::Instancia();
  struct Origem {
    const char *campo, *tabela;
  };
  for (const Origem& o : {Origem{"TIPOVINCULO", "FUNCCONTRATO"}, Origem{"NACIONALIDADE", "FUNCPESSOA"},
                          Origem{"TIPOVISTO", "FUNCPESSOA"}, Origem{"ESTADOCIVIL", "FUNCPESSOA"},
                          Origem{"MESCONTRIBSIND", "FUNCSINDICATO"}, Origem{"TIPOJORNADA", "FUNCESCALA"}}) {
    const TnEntradaDef* entrada = dicionario->EntradaDaColuna(o.tabela, o.campo);
    ASSERT_NE(entrada, nullptr) << o.campo;
    EXPECT_FALSE(entrada->nomesValores.Vazia()) << o.campo;
    EXPECT_EQ(dm.GetDefinicao(o.campo).NomesValores(), entrada->nomesValores) << o.campo;
  }
  EXPECT_EQ(Valores(dm, "TIPOVINCULO").front(), "10");
  EXPECT_EQ(Valores(dm, "MESCONTRIBSIND").size(), 12u);
  // A value outside a list is refused with the field's own words.
  for (const CampoTexto& m : {CampoTexto{"SEXO", "Valor inválido para SEXO!"},
                            CampoTexto{"DEFFISICA", "Valor inválido para Tipo Deficiência!"},
                            CampoTexto{"TIPOVISTO", "Valor inválido para Tipo Visto!"},
                            CampoTexto{"TIPOVINCULO", "Valor inválido para Tipo do Vínculo!"},
                            CampoTexto{"RECEBEADTO", "Valor inválido para Recebe Adiantamento!"},
                            CampoTexto{"CATEGESOCIAL", "Valor inválido para Categoria eSocial"},
                            CampoTexto{"DESCONTAREVSAL", "Valor inválido para Desconta Taxa Reversão Salarial!"}})
    EXPECT_EQ(dm.GetDefinicao(m.campo).MensagemValorInvalido(), m.texto) << m.campo;
}

// The head stays on top in the order a clerk reads a worker by; below it
// every shown field has a caption and a page, each page's fields side by side.
TEST_P(RuvDMFuncionarioINSPaginasTeste, CabecalhoFixadoEPaginasEmOrdem) {
  auto& dm = Cadastro();
  const TnClientDataSet& ds = dm.nClientDataSet();
  std::vector<std::string> fixados, paginas;
  std::map<std::string, int> ultimaPosicao;
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TnField& f = ds.Fields(i);
    const TnFieldDefinicao& def = dm.GetDefinicao(f.Nome());
    if (def.Fixado()) fixados.push_back(f.Nome());
    if (!f.Visible) continue;
    EXPECT_FALSE(def.NomePage().empty()) << f.Nome() << " shown on no page";
    EXPECT_NE(f.Rotulo(), f.Nome()) << "shown without a caption";
    if (def.Fixado() || def.NomePage().empty()) continue;
    if (paginas.empty() || paginas.back() != def.NomePage()) {
      EXPECT_EQ(ultimaPosicao.count(def.NomePage()), 0u) << f.Nome() << " away from the rest of " << def.NomePage();
      paginas.push_back(def.NomePage());
    }
    ultimaPosicao[def.NomePage()] = i;
  }
  EXPECT_EQ(fixados, (std::vector<std::string>{"CODIGOFUNCCONTR", "CODIGOFUNCPESSOA", "NOMEFUNCGRAVA", "CPFFUNC",
                                               "DATAADM", "DATANASC", "PISFUNC", "DATACADPIS"}));
  EXPECT_EQ(paginas, (std::vector<std::string>{"Dados Pessoais",
                                               "Endereço e Contato",
                                               "Deficiência",
                                               "Estrangeiro",
                                               "Documentos",
                                               "Contrato",
                                               "Pagamento",
                                               "GPS Individual",
                                               "eSocial",
                                               "Informação de Dirigente Sindical",
                                               "Informação de Trabalhadores Cedidos",
                                               "Informação Sobre Estágio",
                                               "Aprendiz",
                                               "Trabalho Temporário",
                                               "Cargo",
                                               "Local de Trabalho",
                                               "Escala",
                                               "Salário",
                                               "Sindicato",
                                               "Seguro",
                                               "Vale Transporte e Refeição",
                                               "Carteira de Trabalho",
                                               "Contabilização",
                                               "Estabilidade e Qualificação",
                                               "Adicionais",
                                               "Período Aquisitivo",
                                               "Pix",
                                               "Convocação Intermitente"}));
  for (const CampoTexto& c : {
        CampoTexto{"MAE", "Dados Pessoais"}, CampoTexto{"CODIGOEMPRESA", "Contrato"},
        CampoTexto{"CODIGOTIPOCONTR", "Contrato"}, CampoTexto{"MATRICULAESOCIAL", "eSocial"},
        CampoTexto{"NUMEROPROCESSO", "Local de Trabalho"},
        CampoTexto{"DESCCONTRIBSIND", "Sindicato"}, CampoTexto{"NUMEROCTPS", "Carteira de Trabalho"},
        CampoTexto{"CHAVEPIXQRCODE", "Pix"}, CampoTexto{"CODIGOMUNICLOCAL", "Convocação Intermitente"},
        // Hidden: no page.
        CampoTexto{"SEQ", ""}, CampoTexto{"CODIGOESTRUTSAL", ""}})
    EXPECT_EQ(dm.GetDefinicao(c.campo).NomePage(), c.texto) << c.campo;
}

// The payment key asks for what its kind needs and drops what it does not.
TEST_P(RuvDMFuncionarioINSPaginasTeste, ChavePixSegueOTipo) {
  auto& dm = NovoCadastro();
  TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_FALSE(ds.FieldByName("TIPOPIX").Required);
  DigitarCampo(dm, "MODOPGTO", "3");
  EXPECT_TRUE(ds.FieldByName("TIPOPIX").Required);

  DigitarCampo(dm, "TIPOPIX", "1");
  EXPECT_TRUE(dm.EstadoCampo("TIPOCHAVEPIX").enabled);
  EXPECT_TRUE(ds.FieldByName("TIPOCHAVEPIX").Required);
  EXPECT_TRUE(ds.FieldByName("CHAVEPIX").Required);
  EXPECT_FALSE(dm.EstadoCampo("CHAVEPIXQRCODE").enabled);
  struct Caso {
    const char* tipoChave;
    bool chaveDigitada;
  };
  for (const Caso& c : {Caso{"01", true}, Caso{"02", true}, Caso{"03", false}, Caso{"04", false}}) {
    DigitarCampo(dm, "TIPOCHAVEPIX", c.tipoChave);
    EXPECT_EQ(dm.EstadoCampo("CHAVEPIX").enabled, c.chaveDigitada) << c.tipoChave;
  }
  DigitarCampo(dm, "TIPOCHAVEPIX", "02");
  DigitarCampo(dm, "CHAVEPIX", "pessoa@exemplo.com.br");

  DigitarCampo(dm, "TIPOPIX", "2");
  EXPECT_TRUE(ds.FieldByName("CHAVEPIX").EhNulo());
  EXPECT_TRUE(dm.EstadoCampo("CHAVEPIXQRCODE").enabled);
  EXPECT_TRUE(ds.FieldByName("CHAVEPIXQRCODE").Required);
  EXPECT_FALSE(dm.EstadoCampo("TIPOCHAVEPIX").enabled);
  DigitarCampo(dm, "CHAVEPIXQRCODE", "QR123");

  DigitarCampo(dm, "TIPOPIX", "1");
  EXPECT_TRUE(ds.FieldByName("CHAVEPIXQRCODE").EhNulo());
  dm.Cancelar();
}

// The origin employer's data a union officer's kind of origin needs, and the
// lawsuit of an admission by judicial decision.
TEST_P(RuvDMFuncionarioINSPaginasTeste, CamposExigidosPelaOrigemEPelaAdmissao) {
  auto& dm = NovoCadastro();
  TnClientDataSet& ds = dm.nClientDataSet();
  struct Caso {
    const char* categOrig;
    bool inscricao, admissao, matricula;
  };
  // The origin is typed for a worker of another employer only.
  DigitarCampo(dm, "CATEGESOCIAL", "401");
  for (const Caso& c : {Caso{"101", true, true, true}, Caso{"201", true, true, false}, Caso{"721", true, true, false},
                        Caso{"313", true, true, true}, Caso{"401", false, false, false}}) {
    DigitarCampo(dm, "CATEGORIG", c.categOrig);
    EXPECT_EQ(ds.FieldByName("TPINSCR").Required, c.inscricao) << c.categOrig;
    EXPECT_EQ(ds.FieldByName("DATAADMORIG").Required, c.admissao) << c.categOrig;
    EXPECT_EQ(ds.FieldByName("MATRICORIG").Required, c.matricula) << c.categOrig;
  }
  for (const auto& [indicativo, exige] : {std::pair{"1", false}, std::pair{"3", true}, std::pair{"2", false}}) {
    DigitarCampo(dm, "INDICATADM", indicativo);
    EXPECT_EQ(ds.FieldByName("NUMEROPROCESSO").Required, exige) << indicativo;
    EXPECT_EQ(dm.EstadoCampo("NUMEROPROCESSO").enabled, exige) << indicativo;
  }
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncionarioINSPaginasTeste);

}  // namespace
}  // namespace nRuvDMFuncionarioINSPaginas_U_test
}  // namespace corvane::teste
