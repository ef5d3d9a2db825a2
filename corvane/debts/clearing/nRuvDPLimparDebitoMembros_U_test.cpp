#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nLimpezaDebitoTeste_U.h"
#include "nRuvDPLimparDebitoFGTSInt_U.h"
#include "nRuvDPLimparDebitoFGTS_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {
namespace nRuvDPLimparDebitoMembros_U_test {

using namespace fw;
using namespace report;
using namespace payroll;
using namespace fw::teste;

namespace {

using namespace limpeza;

class RuvDPLimparDebitoMembrosTeste : public TnTesteLimpeza {};

TEST_P(RuvDPLimparDebitoMembrosTeste, CadaMembroDizSuasTabelasEOEscopo) {
  struct Caso {
    const char* classe;
    const char *debito, *credito, *indevido, *chave;
    int escopo;
  };
  const Caso casos[] = {
      {"TnRuvDPLimparDebitoGPSEmpresa", "DEBITOGPS", "CREDITOGPS", "CREDITOINDEVGPS", "CHAVEDEBITOGPS", 1},
      {"TnRuvDPLimparDebitoGPSFunc", "DEBITOGPS", "CREDITOGPS", "CREDITOINDEVGPS", "CHAVEDEBITOGPS", 2},
      {"TnRuvDPLimparDebitoGPSTerc", "DEBITOGPS", "CREDITOGPS", "CREDITOINDEVGPS", "CHAVEDEBITOGPS", 3},
      {"TnRuvDPLimparDebitoFGTSInt", "DEBITOFGTS", "CREDITOFGTS", "", "CHAVEDEBITOFGTS", 1},
      {"TnRuvDPLimparDebitoFGTS", "DEBITOFGTS", "CREDITOFGTS", "", "CHAVEDEBITOFGTS", 1},
      {"TnRuvDPLimparDebitoSindical", "DEBITOSINDICAL", "CREDITOSINDICAL", "CREDITOINDEVSINDICAL", "CHAVEDEBITOSIND", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& l = dynamic_cast<TnRuvDPLimparDebitoBase&>(Processo(c.classe));
    EXPECT_EQ(l.GetNomeTabelaDebito(), c.debito);
    EXPECT_EQ(l.GetNomeTabelaCredito(), c.credito);
    EXPECT_EQ(l.GetNomeTabelaCreditoIndev(), c.indevido);
    EXPECT_EQ(l.GetCampoChaveDebito(), c.chave);
    EXPECT_EQ(l.GetTipoLimpeza(), c.escopo);
  }
}

// Each panel's items in their order; hidden ones in brackets.
std::string Painel(TnDMPowerParam& p) {
  std::string t;
  for (const TnpqParamItem* i : p.Params().Itens())
    t += i->Visible() ? i->Alias() + ";" : "[" + i->Alias() + "];";
  return t;
}

TEST_P(RuvDPLimparDebitoMembrosTeste, PaineisDosMembros) {
  const std::pair<const char*, const char*> casos[] = {
      {"TnRuvDPLimparDebitoGPSEmpresa",
       "pDataInicial;pDataFinal;pCodigoGrupoProc;pCodigoEmpresa;pCodigoEstab;pValorMinimo;pValorMaximo;"
       "pCodigoGrupoImposto;pCodigoImposto;pVariacaoImposto;pTipoGPS1;pCodigoPerCalculo;[pExecucaoExterna];"
       "[pParamsCodigoEstab];"},
      {"TnRuvDPLimparDebitoGPSFunc",
       "pDataInicial;pDataFinal;pCodigoGrupoProc;pCodigoEmpresa;pCodigoFuncContr;pValorMinimo;pValorMaximo;"
       "pCodigoGrupoImposto;pCodigoImposto;pVariacaoImposto;pTipoGPS1;"},
      {"TnRuvDPLimparDebitoGPSTerc",
       "pDataInicial;pDataFinal;pCodigoTerc;pValorMinimo;pValorMaximo;pCodigoGrupoImposto;pCodigoImposto;"
       "pVariacaoImposto;pTipoGPS1;"},
      {"TnRuvDPLimparDebitoFGTSInt",
       "pCodigoFPAS;pDataInicial;pDataFinal;pCodigoGrupoProc;pCodigoEmpresa;pCodigoEstab;[pCodigoPerCalculo];"
       "pCodigoFuncContr;pValorMinimo;pValorMaximo;pCodigoGrupoImposto;pCodigoImposto;pVariacaoImposto;[pTipoFGTS];"},
      {"TnRuvDPLimparDebitoFGTS",
       "pDataInicial;pDataFinal;pCodigoGrupoProc;pCodigoEmpresa;[pCodigoPerCalculo];pValorMinimo;pValorMaximo;"
       "pCodigoGrupoImposto;pCodigoImposto;pVariacaoImposto;pCodigoFPAS;[pTipoFGTS];"},
      {"TnRuvDPLimparDebitoSindical",
       "pDataInicial;pDataFinal;pCodigoGrupoProc;pCodigoEmpresa;pCodigoEstab;pValorMinimo;pValorMaximo;"
       "pCodigoGrupoImposto;pCodigoImposto;pVariacaoImposto;"},
  };
  for (const auto& [classe, itens] : casos) {
    SCOPED_TRACE(classe);
    TnDMPowerParam& p = Processo(classe);
    EXPECT_EQ(Painel(p), itens);
    EXPECT_EQ(p.Param(kDataInicial).Caption(), "Data Inicial");
    EXPECT_EQ(p.Param(kDataFinal).Hint(), "Informe a data final para limpeza dos débitos");
    EXPECT_TRUE(p.Param(kDataInicial).Required());
  }
  // The kinds each GPS member clears, under the same captions.
  const std::pair<const char*, const char*> tipos[] = {
      {"TnRuvDPLimparDebitoGPSEmpresa",
       "Folha Normal=1;13º Salário=2;Folha Complementar - Diferença de Salário=10;Pagamento com Retenção Outras "
       "Empresas=3;Recebimentos com Retenção=4;Reclamatória Trabalhista, Conciliação Prévia ou Dissídio Coletivo=9"},
      {"TnRuvDPLimparDebitoGPSFunc", "Folha Normal=5;13º Salário=6"},
      {"TnRuvDPLimparDebitoGPSTerc", "Folha Normal=7;13º Salário=8"},
  };
  for (const auto& [classe, lista] : tipos)
    EXPECT_EQ(Processo(classe).Param(kTipoGPS1).NomesValores().Escrever(";"), lista) << classe;
}

TEST_P(RuvDPLimparDebitoMembrosTeste, MenusDasLimpezas) {
  const std::tuple<const char*, const char*, const char*> casos[] = {
      {"TnRuvDPLimparDebitoGPSEmpresa", "06 Impostos\\010 INSS", "Limpar Débito GPS Empresa"},
      {"TnRuvDPLimparDebitoGPSFunc", "06 Impostos\\010 INSS", "Limpar Débito GPS Funcionário"},
      {"TnRuvDPLimparDebitoGPSTerc", "06 Impostos\\010 INSS", "Limpar Débito GPS Terceiro"},
      {"TnRuvDPLimparDebitoFGTSInt", "06 Impostos\\020 FGTS", "Limpar Débitos FGTS Interno"},
      {"TnRuvDPLimparDebitoFGTS", "06 Impostos\\020 FGTS", "Limpar Débitos FGTS"},
      {"TnRuvDPLimparDebitoSindical", "06 Impostos\\040 Sindicais", "Limpar Débitos Sindicais"},
      {"TnRuvDPLimparDebitoGPS", "06 Impostos\\010 INSS", "Limpar Débitos GPS"},
  };
  TnActionList folha, outro;
  GerarActionsRegistradas(folha, {}, {kModuloFolha});
  GerarActionsRegistradas(outro, {}, {kModuloFiscal});
  for (const auto& [classe, categoria, caption] : casos) {
    SCOPED_TRACE(classe);
    EXPECT_TRUE(nFindClass(classe));
    const TnAction* a = folha.FindAction(std::string("act") + classe);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Categoria(), categoria);
    EXPECT_EQ(a->Caption(), caption);
    EXPECT_FALSE(outro.FindAction(std::string("act") + classe));  // the payroll module's only
  }
}

class RuvDPLimparDebitoFGTSTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    Imposto(8301, 2, "1.06");
    Imposto(115, 1, "4.01");
    Imposto(9991, 0, "4.03");
  }
  void DebitoFGTS(int chave, int imposto = 115, int variacao = 1) {
    Semear("DEBITOFGTS", {{"CODIGOEMPRESA", 1},
                          {"CHAVEDEBITOFGTS", chave},
                          {"CODIGOESTAB", 1},
                          {"CODIGOIMPOSTO", imposto},
                          {"VARIACAOIMPOSTO", variacao},
                          {"DATALCTOCTR", Data("01/03/2025")},
                          {"DATAFINAL", Data("31/03/2025")},
                          {"DATAVENCIMENTO", Data("07/04/2025")},
                          {"VALORDEBITO", Dec("80.00")},
                          {"SITUACAODEBITO", 1},
                          {"CHAVEORIGEM", std::string("RUV-FGTS")}});
  }
  std::vector<std::pair<const char*, std::string>> Marco(std::string imposto, std::string variacao) {
    return {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kCodigoEmpresa, "1"},
            {kCodigoImposto, std::move(imposto)}, {kVariacaoImposto, std::move(variacao)}};
  }
};

TEST_P(RuvDPLimparDebitoFGTSTeste, ImpostoForaDoGrupoParaAntesDeExcluir) {
  struct Caso {
    const char* classe;
    const char *imposto, *variacao;
    const char* erro;
  };
  const std::string recusa = std::string(kCodigoImposto) + ": " + kMsgImpostoIncorreto;
  const Caso casos[] = {
      {"TnRuvDPLimparDebitoFGTS", "8301", "2", recusa.c_str()},
      {"TnRuvDPLimparDebitoFGTS", "115", "", recusa.c_str()},  // a code alone names no tax
      {"TnRuvDPLimparDebitoFGTS", "", "", ""},
      {"TnRuvDPLimparDebitoSindical", "8301", "2", recusa.c_str()},
      {"TnRuvDPLimparDebitoSindical", "9991", "0", ""},
      // Run on its own the internal member checks nothing.
      {"TnRuvDPLimparDebitoFGTSInt", "8301", "2", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.imposto + "/" + c.variacao);
    Esvaziar({"DEBITOFGTS"});
    DebitoFGTS(30, 8301, 2);
    TnDMPowerParam& p = Processo(c.classe);
    EXPECT_EQ(Rodar(p, Marco(c.imposto, c.variacao)), c.erro);
    const bool excluiu = std::string(c.erro).empty() && std::string(c.classe) != "TnRuvDPLimparDebitoSindical";
    EXPECT_EQ(PegarQtdRegistro(Conexao(), "DEBITOFGTS", "*"), excluiu ? 0 : 1);
  }
}

TEST_P(RuvDPLimparDebitoFGTSTeste, ATelaLimpaRepassaAoInternoEReabre) {
  DebitoFGTS(30);
  auto& tela = dynamic_cast<TnRuvDPLimparDebitoFGTS&>(Processo("TnRuvDPLimparDebitoFGTS"));
  // The internal member is made with the screen and kept.
  TnRuvDPLimparDebitoFGTSInt* interno = &tela.Interno();
  auto valores = Marco("115", "1");
  valores.push_back({kCodigoEmpresa, "1;3-5"});
  valores.push_back({kValorMaximo, "1.000,00"});
  EXPECT_EQ(Rodar(tela, valores), "");
  EXPECT_EQ(PegarQtdRegistro(Conexao(), "DEBITOFGTS", "*"), 0);
  EXPECT_EQ(&tela.Interno(), interno);
  // The first pass's filter is listed, then the list emptied before the
  // second pass, whose own filters are reopened.
  EXPECT_EQ(ocorrencias_->chamadas, (std::vector<std::string>{"limpar", "reabrir0[]"}));
  // The companies go as typed; the check forgot the screen once passed.
  EXPECT_EQ(interno->Param(kCodigoEmpresa).Texto(), "1;3-5");
  EXPECT_EQ(interno->Param(kValorMaximo).Texto(), tela.Param(kValorMaximo).Texto());
  EXPECT_EQ(interno->Param(kCodigoImposto).Texto(), "115");
  EXPECT_EQ(interno->DmPowerParam(), nullptr);
}

TEST_P(RuvDPLimparDebitoFGTSTeste, OInternoDirigidoChecaOImpostoDaTelaAntesDeExcluir) {
  DebitoFGTS(30);
  auto& tela = Processo("TnRuvDPLimparDebitoFGTS");
  auto& interno = dynamic_cast<TnRuvDPLimparDebitoFGTSInt&>(Processo("TnRuvDPLimparDebitoFGTSInt"));
  for (const auto& [a, v] : Marco("8301", "2")) {
    tela.DefinirParametro(a, v);
    interno.DefinirParametro(a, v);
  }
  interno.SetDmPowerParam(&tela);
  interno.SetDmPowerParam(nullptr);  // ignored
  EXPECT_EQ(Erro([&] { interno.Executar(); }), kMsgImpostoIncorreto);
  EXPECT_EQ(PegarQtdRegistro(Conexao(), "DEBITOFGTS", "*"), 1);
  EXPECT_EQ(interno.DmPowerParam(), &tela);
}

TEST_P(RuvDPLimparDebitoFGTSTeste, OSindicalReabreAsOcorrenciasDoQueExcluiu) {
  Semear("DEBITOSINDICAL", {{"CODIGOEMPRESA", 1},
                            {"CHAVEDEBITOSIND", 41},
                            {"CODIGOESTAB", 1},
                            {"CODIGOIMPOSTO", 9991},
                            {"VARIACAOIMPOSTO", 0},
                            {"DATALCTOCTR", Data("01/03/2025")},
                            {"DATAFINAL", Data("31/03/2025")},
                            {"DATAVENCIMENTO", Data("10/04/2025")},
                            {"VALORDEBITO", Dec("12.00")},
                            {"SITUACAODEBITO", 1},
                            {"CHAVEORIGEM", std::string("RUV-GRCS")}});
  EXPECT_EQ(Rodar(Processo("TnRuvDPLimparDebitoSindical"), Marco("", "")), "");
  EXPECT_EQ(PegarQtdRegistro(Conexao(), "DEBITOSINDICAL", "*"), 0);
  EXPECT_EQ(ocorrencias_->chamadas,
            (std::vector<std::string>{"reabrir0[DEBITOSINDICAL:CODIGOEMPRESA = 1 AND CHAVEDEBITOSIND = 41]"}));
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPLimparDebitoMembrosTeste);
TAVIREL_NOS_DOIS_MOTORES(RuvDPLimparDebitoFGTSTeste);

}  // namespace
}  // namespace nRuvDPLimparDebitoMembros_U_test
}  // namespace corvane::teste
