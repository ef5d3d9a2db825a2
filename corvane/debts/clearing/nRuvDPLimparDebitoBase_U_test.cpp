#include "nRuvDPLimparDebitoBase_U.h"
#include "nLimpezaDebitoTeste_U.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/framework/dictionary/nCatalogoCampo_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTempoDecorrido_U.h"
#include "platform/payroll/debts/nIGerarDebitoGPSEmpresa_U.h"
#include "platform/payroll/debts/nRotinasDebito_U.h"

namespace corvane {
namespace nRuvDPLimparDebitoBase_U_test {

using namespace fw;
using namespace limpeza;
using namespace report;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;

namespace {

// A clearing as the concrete ones are: its tables and kind, and a panel
// with every alias the clearing reads (but those a test leaves out).
class TnLimparTeste : public TnRuvDPLimparDebitoBase {
 public:
  TnLimparTeste(std::string debito, std::string credito, std::string indev, std::string chave, int tipo,
                std::vector<std::string> sem = {})
      : debito_(std::move(debito)), credito_(std::move(credito)), indev_(std::move(indev)), chave_(std::move(chave)),
        tipo_(tipo), sem_(std::move(sem)) {}
  void CriarParametros() override {
    for (const char* a : {kDataInicial, kDataFinal, kCodigoGrupoProc, kCodigoEmpresa, kCodigoEstab, kCodigoFuncContr,
                          kCodigoTerc, kValorMinimo, kValorMaximo, kTipoGPS1, kCodigoGrupoImposto, kCodigoImposto,
                          kVariacaoImposto, kChaveOrigem, kIndApuracao, kCodigoPerCalculo, kCodigoFPAS, kTipoFGTS})
      if (std::find(sem_.begin(), sem_.end(), a) == sem_.end()) Params().AddItem(a, a);
  }
  std::string GetNomeTabelaDebito() const override { return debito_; }
  std::string GetNomeTabelaCredito() const override { return credito_; }
  std::string GetNomeTabelaCreditoIndev() const override { return indev_; }
  std::string GetCampoChaveDebito() const override { return chave_; }
  int GetTipoLimpeza() const override { return tipo_; }

 private:
  std::string debito_, credito_, indev_, chave_;
  int tipo_;
  std::vector<std::string> sem_;
};

struct TnLimparGPSEmpresa : TnLimparTeste {
  TnLimparGPSEmpresa() : TnLimparTeste("DEBITOGPS", "CREDITOGPS", "CREDITOINDEVGPS", "CHAVEDEBITOGPS", 1) {}
};
struct TnLimparGPSFunc : TnLimparTeste {
  TnLimparGPSFunc() : TnLimparTeste("DEBITOGPS", "CREDITOGPS", "CREDITOINDEVGPS", "CHAVEDEBITOGPS", 2) {}
};
struct TnLimparGPSTerc : TnLimparTeste {
  TnLimparGPSTerc()
      : TnLimparTeste("DEBITOGPS", "CREDITOGPS", "CREDITOINDEVGPS", "CHAVEDEBITOGPS", 3,
                      {kCodigoEmpresa, kCodigoGrupoProc}) {}
};
struct TnLimparFGTS : TnLimparTeste {
  TnLimparFGTS() : TnLimparTeste("DEBITOFGTS", "CREDITOFGTS", "", "CHAVEDEBITOFGTS", 1, {kTipoGPS1, kIndApuracao}) {}
};
struct TnLimparSindical : TnLimparTeste {
  TnLimparSindical()
      : TnLimparTeste("DEBITOSINDICAL", "CREDITOSINDICAL", "CREDITOINDEVSINDICAL", "CHAVEDEBITOSIND", 1,
                      {kTipoGPS1, kIndApuracao}) {}
};
struct TnLimparSemPeriodo : TnLimparTeste {
  TnLimparSemPeriodo()
      : TnLimparTeste("DEBITOGPS", "CREDITOGPS", "CREDITOINDEVGPS", "CHAVEDEBITOGPS", 1,
                      {kCodigoPerCalculo, kIndApuracao, kCodigoImposto}) {}
};

// The company GPS generator as the clearing sees it: every call written down.
std::vector<std::string> gChamadasGerador;
class TnGeradorGPSEmpresaFalso : public TnDMPowerParam, public IGerarDebitoGPSEmpresa {
 public:
  TnNoMensagem* GetMsgItem() const override { return nullptr; }
  void SetMsgItem(TnNoMensagem*) override {}
  void ValidarEmpresa(int, int, TnData, TnData, const std::string&, const std::string&) override {}
  void IniciarRecalculoCompensacao() override {
    gChamadasGerador.push_back("iniciar " + Params().Param(kCodigoEstab).Texto() + " " +
                               Params().Param(kDataInicial).Texto() + " " + Params().Param(kTipoGPS1).Texto());
  }
  void RecalcularCompensacaoDetalhe(int tipoGPS, int empresa, int codigo, int estab, int outEmp,
                                    const std::string& classif, TnData dataInicial, TnClientDataSet& compensacoes,
                                    int parte5, int parte6, TnDecimal valor) override {
    gChamadasGerador.push_back("detalhe " + std::to_string(tipoGPS) + "," + std::to_string(empresa) + "," +
                               std::to_string(codigo) + "," + std::to_string(estab) + "," + std::to_string(outEmp) +
                               "," + classif + "," + dataInicial.ParaTextoBR() + "," +
                               std::to_string(compensacoes.RecordCount()) + "," + std::to_string(parte5) + "," +
                               std::to_string(parte6) + "," + valor.ParaTexto());
  }
  void ConcluirRecalculoCompensacao() override { gChamadasGerador.push_back("concluir"); }
};
// A class of the generator's name that lacks the interface.
class TnGeradorSemInterface : public TnDMPowerParam {};

const TnMetaClasseDe<TnLimparGPSEmpresa> kMetaGPSEmpresa("TnLimparGPSEmpresaTeste");
const TnMetaClasseDe<TnLimparGPSFunc> kMetaGPSFunc("TnLimparGPSFuncTeste");
const TnMetaClasseDe<TnLimparGPSTerc> kMetaGPSTerc("TnLimparGPSTercTeste");
const TnMetaClasseDe<TnLimparFGTS> kMetaFGTS("TnLimparFGTSTeste");
const TnMetaClasseDe<TnLimparSindical> kMetaSindical("TnLimparSindicalTeste");
const TnMetaClasseDe<TnLimparSemPeriodo> kMetaSemPeriodo("TnLimparSemPeriodoTeste");
const TnMetaClasseDe<TnGeradorGPSEmpresaFalso> kMetaGerador(kClasseGerarDebitoGPSEmpresa);
const TnMetaClasseDe<TnGeradorSemInterface> kMetaGeradorSemInterface(kClasseGerarDebitoGPSEmpresa);

class RuvDPLimparDebitoTeste : public teste::TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    for (const TnMetaClasse* m : {static_cast<const TnMetaClasse*>(&kMetaGPSEmpresa), static_cast<const TnMetaClasse*>(&kMetaGPSFunc),
                                  static_cast<const TnMetaClasse*>(&kMetaGPSTerc), static_cast<const TnMetaClasse*>(&kMetaFGTS),
                                  static_cast<const TnMetaClasse*>(&kMetaSindical),
                                  static_cast<const TnMetaClasse*>(&kMetaSemPeriodo)})
      if (!nFindClass(m->Nome())) nRegisterClass(*m);
    // The system's own generator steps aside: each test says which it meets.
    if ((geradorReal_ = nFindClass(kClasseGerarDebitoGPSEmpresa))) nUnRegisterClass(*geradorReal_);
    gChamadasGerador.clear();
    Esvaziar({"DEBITOGPS", "CREDITOGPS", "CREDITOINDEVGPS", "CREDITOINDEVFEDERAL", "DEBITOFGTS", "DEBITOFGTSFUNC",
              "CREDITOFGTS", "DEBITOSINDICAL", "CREDITOSINDICAL", "CREDITOINDEVSINDICAL", "GRCS", "INSSCOMP",
              "INSSCOMPDET", "INSSCOMPCRUZADA", "PROTOCOLO", "PROTOCOLOITEM", "IMPOSTOCALCULO"});
    if (!PegarTemRegistro(Conexao(), "ESTAB", "CODIGOESTAB", "CODIGOEMPRESA = 1 AND CODIGOESTAB = 2"))
      Semear("ESTAB", {{"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 2}, {"NOMEESTAB", std::string("Filial Dois")},
                       {"APELIDOESTAB", std::string("F2")}});
  }
  void TearDown() override {
    for (const char* n : {"TnLimparGPSEmpresaTeste", "TnLimparGPSFuncTeste", "TnLimparGPSTercTeste",
                          "TnLimparFGTSTeste", "TnLimparSindicalTeste", "TnLimparSemPeriodoTeste",
                          kClasseGerarDebitoGPSEmpresa})
      if (nFindClass(n)) nUnRegisterClass(n);
    if (geradorReal_) nRegisterClass(*geradorReal_);
    TnTesteLimpeza::TearDown();
  }

  const TnMetaClasse* geradorReal_ = nullptr;

  // A clearing as the callers drive it: by class name with the suffix
  // "Limpar", under a root node of the caller's tree, the period of March
  // 2025 and the company's establishment 1.
  TnRuvDPLimparDebitoBase& Limpeza(const char* classe) {
    auto& dm = dynamic_cast<TnRuvDPLimparDebitoBase&>(InstanciasDM(Contexto()).CriarDMNovo(classe, nullptr, kSufixo));
    dm.SetMsgTreeExibir(true);
    dm.SetMsgTreeLista(&arvore_);
    raiz_ = dm.MsgTree(TnTipoMensagem::AvisoFinal, "Débitos Empresa");
    dm.SetEmpItemPai(raiz_);
    dm.SetControlValues(kDataInicial, "01/03/2025");
    dm.SetControlValues(kDataFinal, "31/03/2025");
    if (dm.Params().TemParam(kCodigoEmpresa)) dm.SetControlValues(kCodigoEmpresa, "1");
    dm.SetControlValues(kCodigoEstab, "1");
    return dm;
  }
  // The tree without its closing elapsed-time line.
  std::string Arvore() {
    std::string t = arvore_.EmTexto();
    const auto p = t.find(kMsgTempoDecorrido);
    if (p != std::string::npos) t.erase(t.rfind('\n', p) + 1 == 0 ? 0 : t.rfind('\n', p) + 1);
    return t;
  }
  void Debito(std::int64_t chave, const char* lancto, std::map<std::string, TnValor> mais = {}) {
    DebitoGPS(chave, lancto, std::move(mais));
  }
  std::string Chaves() { return Linhas("SELECT CHAVEDEBITOGPS, COALESCE(CHAVEACUM, '-') FROM DEBITOGPS ORDER BY 1"); }

  TnNoMensagem* raiz_ = nullptr;
};

// ---------------------------------------------------------------------------
// The panel.

TEST_P(RuvDPLimparDebitoTeste, OPainelViraOsFragmentos) {
  struct Caso {
    const char* nome;
    std::vector<std::pair<const char*, const char*>> painel;
    std::string (*propriedade)(const TnRuvDPLimparDebitoBase&);
    const char* esperado;
  };
  const Caso casos[] = {
      {"meses inteiros", {{kDataInicial, "15/02/2025"}, {kDataFinal, "10/03/2025"}},
       [](const TnRuvDPLimparDebitoBase& l) { return l.DataInicial().ParaTextoBR() + "-" + l.DataFinal().ParaTextoBR(); },
       "01/02/2025-31/03/2025"},
      {"empresas", {{kCodigoEmpresa, "1;3-5"}}, [](const TnRuvDPLimparDebitoBase& l) { return l.CodigoEmpresa(); },
       " and (E.CODIGOEMPRESA = 1 OR E.CODIGOEMPRESA BETWEEN 3 AND 5)"},
      {"valores", {{kValorMinimo, "10,50"}, {kValorMaximo, "1.000,00"}},
       [](const TnRuvDPLimparDebitoBase& l) { return l.ValorMinMax(); },
       " and D.VALORDEBITO >= 10.50 and D.VALORDEBITO <= 1000.00"},
      {"só o máximo", {{kValorMaximo, "7"}}, [](const TnRuvDPLimparDebitoBase& l) { return l.ValorMinMax(); },
       " and D.VALORDEBITO <= 7"},
      {"tipos GPS", {{kTipoGPS1, "9;10"}}, [](const TnRuvDPLimparDebitoBase& l) { return l.TipoGPS(); },
       " and (D.TIPOGPS IN (9, 10))"},
      {"grupo de imposto", {{kCodigoGrupoImposto, "1.02"}},
       [](const TnRuvDPLimparDebitoBase& l) { return l.CodigoGrupoImposto(); },
       "and exists(select 1 from IMPOSTO IG where IG.CODIGOIMPOSTO = D.CODIGOIMPOSTO and IG.VARIACAOIMPOSTO = "
       "D.VARIACAOIMPOSTO and IG.CODIGOGRUPOIMPOSTO = '1.02') "},
      {"imposto e variação", {{kCodigoImposto, "2100"}, {kVariacaoImposto, "3"}},
       [](const TnRuvDPLimparDebitoBase& l) { return l.CodigoImposto() + "|" + l.VariacaoImposto(); },
       " and D.CODIGOIMPOSTO = 2100| and D.VARIACAOIMPOSTO = 3"},
      {"apuração 1", {{kIndApuracao, "1"}}, [](const TnRuvDPLimparDebitoBase& l) { return l.IndApuracao(); },
       " AND D.FORMAPAGAMENTO = 1 "},
      {"apuração 2", {{kIndApuracao, "2"}}, [](const TnRuvDPLimparDebitoBase& l) { return l.IndApuracao(); },
       " AND D.FORMAPAGAMENTO = 4 "},
      {"apuração 3", {{kIndApuracao, "3"}}, [](const TnRuvDPLimparDebitoBase& l) { return l.IndApuracao(); },
       " AND D.FORMAPAGAMENTO IN (1, 4) "},
      {"origem", {{kChaveOrigem, "RUV-GPS(EMP)"}}, [](const TnRuvDPLimparDebitoBase& l) { return l.ChaveOrigem(); },
       " and (D.CHAVEORIGEM = 'RUV-GPS(EMP)')"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    auto& l = Limpeza("TnLimparGPSEmpresaTeste");
    for (const auto& [a, v] : c.painel) l.SetControlValues(a, v);
    l.ValidarDado();
    EXPECT_EQ(c.propriedade(l), c.esperado);
  }
}

TEST_P(RuvDPLimparDebitoTeste, UmGrupoDeProcessamentoTrocaAsEmpresas) {
  Esvaziar({"GRUPOEMPRESA", "GRUPOPROCESSAM"});
  Semear("GRUPOPROCESSAM", {{"CODIGOGRUPOPROC", 7}, {"DESCRGRUPOPROC", std::string("Grupo")}});
  for (int e : {1, 2, 3}) Semear("GRUPOEMPRESA", {{"CODIGOGRUPOPROC", 7}, {"CODIGOEMPRESAPROC", e}});
  auto& l = Limpeza("TnLimparGPSEmpresaTeste");
  l.SetControlValues(kCodigoGrupoProc, " 7 ");
  l.ValidarDado();
  EXPECT_EQ(l.CodigoGrupoProc(), "7");
  EXPECT_EQ(l.CodigoEmpresa(), " and (E.CODIGOEMPRESA BETWEEN 1 AND 3)");
  l.SetControlValues(kCodigoGrupoProc, "8");  // a group without companies selects none
  l.ValidarDado();
  EXPECT_EQ(l.CodigoEmpresa(), " and (E.CODIGOEMPRESA = 0)");
}

TEST_P(RuvDPLimparDebitoTeste, UmTextoQueNaoEDoSeuTipoERecusado) {
  const std::pair<const char*, const char*> casos[] = {
      {kDataInicial, "32/13/2025"}, {kDataFinal, "x"},           {kValorMinimo, "1 OR 1=1"},
      {kCodigoEmpresa, "1;x"},      {kCodigoGrupoImposto, "1' OR '1'='1"}, {kCodigoImposto, "2100 OR 1=1"},
      {kTipoGPS1, "1;drop"},        {kIndApuracao, "um"},       {kCodigoGrupoProc, "G"},
      {kTipoFGTS, "1;a"},
  };
  for (const auto& [alias, texto] : casos) {
    SCOPED_TRACE(alias);
    auto& l = Limpeza("TnLimparGPSEmpresaTeste");
    l.SetControlValues(kVariacaoImposto, "1");
    l.SetControlValues(alias, texto);
    try {
      l.ValidarDado();
      ADD_FAILURE() << "aceitou " << texto;
    } catch (const EnParam& e) {
      EXPECT_EQ(e.Alias(), alias);
    }
  }
}

TEST_P(RuvDPLimparDebitoTeste, SemPeriodoDeCalculoNoPainelOPeriodoE0) {
  auto& l = Limpeza("TnLimparSemPeriodoTeste");
  l.SetControlValues(kVariacaoImposto, "3");  // without the tax code, the variation is not read
  l.Executar();
  EXPECT_EQ(l.CodigoPerCalculo(), 0);
  EXPECT_EQ(l.VariacaoImposto(), "");
  EXPECT_FALSE(l.Resultado(kTemCredito).ComoBoolean());
  EXPECT_FALSE(l.Resultado(kTemProtocolo).ComoBoolean());
}

// ---------------------------------------------------------------------------
// The run.

TEST_P(RuvDPLimparDebitoTeste, ExcluiOsDebitosDoPeriodoELiberaOsAbsorvidos) {
  Debito(10, "01/01/2025", {{"FORMADEBITO", 1}, {"CHAVEACUM", std::string("30")}});
  Debito(11, "01/02/2025", {{"FORMADEBITO", 1}, {"CHAVEACUM", std::string("30")}});
  Debito(12, "01/02/2025", {{"FORMADEBITO", 1}, {"CHAVEACUM", std::string("99")}});
  Debito(30, "01/03/2025", {{"FORMADEBITO", 2}});
  Debito(31, "01/03/2025", {{"FORMADEBITO", 1}, {"CHAVEACUM", std::string("30")}});  // absorbed inside the period
  Debito(32, "01/03/2025", {{"CHAVEORIGEM", TnValor()}});                             // typed by hand
  Debito(33, "01/03/2025", {{"CODIGOESTAB", 2}});
  auto& l = Limpeza("TnLimparGPSEmpresaTeste");
  l.Executar();
  EXPECT_EQ(Chaves(), "10,-;11,-;12,99;32,-;33,-;");
  EXPECT_EQ(Arvore(), "[aviso] Débitos Empresa\n  [ok] 0001 - " +
                          PegarValorCampo(Conexao(), "ESTAB", "NOMEESTAB", "CODIGOEMPRESA = 1 AND CODIGOESTAB = 1")
                              .ComoString() +
                          " - " +
                          PegarValorCampo(Conexao(), "ESTAB", "APELIDOESTAB", "CODIGOEMPRESA = 1 AND CODIGOESTAB = 1")
                              .ComoString() +
                          "\n    [ok] Débitos excluídos: 2\n");
  EXPECT_NE(arvore_.EmTexto().find(kMsgTempoDecorrido), std::string::npos);
}

TEST_P(RuvDPLimparDebitoTeste, UmaEmpresaSemNadaExcluidoPerdeSeuNo) {
  auto& l = Limpeza("TnLimparGPSEmpresaTeste");
  l.Executar();
  EXPECT_EQ(Arvore(), "[aviso] Débitos Empresa\n");
}

TEST_P(RuvDPLimparDebitoTeste, ExecucaoExternaPoeTudoSobONoDoChamador) {
  Debito(30, "01/03/2025");
  auto& l = Limpeza("TnLimparGPSEmpresaTeste");
  l.SetResultado(kExecucaoExterna, TnValor(true));
  l.Executar();
  EXPECT_EQ(arvore_.EmTexto(), "[aviso] Débitos Empresa\n  [ok] Débitos excluídos: 1\n");
}

TEST_P(RuvDPLimparDebitoTeste, DebitoPosteriorBloqueia) {
  struct Caso {
    const char* nome;
    int tipoGPS;
    const char* origem;
    const char* painelTipos;
    bool bloqueia;
  };
  const Caso casos[] = {
      {"gerado, sem filtro de tipo", 2, "RUV-GPS(EMP)", "", true},
      {"gerado, de tipo não escolhido", 2, "RUV-GPS(EMP)", "1", false},
      {"gerado, de tipo escolhido", 1, "RUV-GPS(EMP)", "1", true},
      {"digitado", 1, "MANUAL", "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOGPS"});
    arvore_.Limpar();
    Debito(30, "01/03/2025");
    Debito(40, "01/04/2025", {{"TIPOGPS", c.tipoGPS}, {"CHAVEORIGEM", std::string(c.origem)}});
    auto& l = Limpeza("TnLimparGPSEmpresaTeste");
    l.SetControlValues(kTipoGPS1, c.painelTipos);
    l.Executar();
    EXPECT_EQ(Arvore().find(kMsgDebitosPosteriores) != std::string::npos, c.bloqueia);
    EXPECT_EQ(PegarQtdRegistro(Conexao(), "DEBITOGPS", "*", "CHAVEDEBITOGPS = 30"), c.bloqueia ? 1 : 0);
  }
  EXPECT_EQ(arvore_.Raiz(0).Icone(), TnTipoMensagem::AvisoFinal);
}

TEST_P(RuvDPLimparDebitoTeste, RecusaComOsIconesDeErro) {
  Debito(30, "01/03/2025");
  Debito(40, "01/04/2025");
  auto& l = Limpeza("TnLimparGPSEmpresaTeste");
  l.Executar();
  const TnNoMensagem& sujeito = arvore_.Raiz(0).Filho(0);
  EXPECT_EQ(sujeito.Filho(0).Texto(), kMsgDebitosPosteriores);
  EXPECT_EQ(sujeito.Filho(0).Tipo(), TnTipoMensagem::Erro);
  EXPECT_EQ(sujeito.Icone(), TnTipoMensagem::Erro);
  EXPECT_EQ(arvore_.Raiz(0).Icone(), TnTipoMensagem::Erro);
}

TEST_P(RuvDPLimparDebitoTeste, DecimoTerceiroDeDezembroComDebitoMensalERecusado) {
  const std::pair<int, bool> casos[] = {{1, true}, {9, true}, {10, true}, {2, false}};
  for (const auto& [tipoMensal, recusa] : casos) {
    SCOPED_TRACE(tipoMensal);
    Esvaziar({"DEBITOGPS"});
    arvore_.Limpar();
    Debito(30, "01/12/2024", {{"TIPOGPS", 2}});
    Debito(31, "01/12/2024", {{"TIPOGPS", tipoMensal}, {"VALORDEBITO", Dec("5")}});
    auto& l = Limpeza("TnLimparGPSEmpresaTeste");
    l.SetControlValues(kDataInicial, "01/12/2024");
    l.SetControlValues(kDataFinal, "31/12/2024");
    l.SetControlValues(kTipoGPS1, "2");
    l.Executar();
    EXPECT_EQ(Arvore().find(kMsgDebitosPosteriores) != std::string::npos, recusa);
  }
}

TEST_P(RuvDPLimparDebitoTeste, CreditoVinculadoADebitoBaixadoBloqueia) {
  struct Caso {
    const char* nome;
    int situacao;
    const char* tipos;
    bool bloqueia;
  };
  const Caso casos[] = {
      {"baixado", 2, "1", true},
      {"aberto", 1, "1", false},
      {"tipo 10 pula a verificação", 2, "1;10", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOGPS", "CREDITOGPS"});
    arvore_.Limpar();
    Debito(30, "01/03/2025", {{"SITUACAODEBITO", c.situacao}});
    Semear("CREDITOGPS", {{"CHAVEDEBITOGPS", 30}, {"SEQ", 1}, {"VALORCREDITO", Dec("100")}});
    auto& l = Limpeza("TnLimparGPSEmpresaTeste");
    l.SetControlValues(kTipoGPS1, c.tipos);
    l.Executar();
    EXPECT_EQ(Arvore().find(kMsgCreditosVinculados) != std::string::npos, c.bloqueia);
    EXPECT_EQ(l.Resultado(kTemCredito).ComoBoolean(), c.bloqueia);
  }
}

TEST_P(RuvDPLimparDebitoTeste, TerceiroSemDebitoDizQueNadaFoiExcluido) {
  Esvaziar({"TERCEIRO"});
  Semear("TERCEIRO", {{"CODIGOTERC", 5}, {"NOMETERC", std::string("Autônomo")}});
  Semear("TERCEIRO", {{"CODIGOTERC", 6}, {"NOMETERC", std::string("Outro")}});
  Debito(30, "01/03/2025", {{"CODIGOESTAB", TnValor()}, {"CODIGOTERC", 6}, {"TIPOGPS", 7}});
  auto& l = Limpeza("TnLimparGPSTercTeste");
  l.SetControlValues(kCodigoEstab, "");
  l.Executar();
  EXPECT_EQ(Arvore(), "[aviso] Débitos Empresa\n  [ok] 0005 - Autônomo\n    [ok] Nenhum Débito excluído.\n  [ok] 0006 - Outro\n"
                      "    [ok] Débitos excluídos: 1\n");
}

TEST_P(RuvDPLimparDebitoTeste, TerceiroConfereODireitoNaEmpresaAtiva) {
  Esvaziar({"TERCEIRO"});
  Semear("TERCEIRO", {{"CODIGOTERC", 5}, {"NOMETERC", std::string("Autônomo")}});
  Debito(30, "01/03/2025", {{"CODIGOESTAB", TnValor()}, {"CODIGOTERC", 5}, {"TIPOGPS", 7}});
  Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "99");
  auto& l = Limpeza("TnLimparGPSTercTeste");
  l.SetControlValues(kCodigoEstab, "");
  l.Executar();
  EXPECT_EQ(Arvore(), "[aviso] Débitos Empresa\n  [ok] 0005 - Autônomo\n    [erro] Empresa 99 não cadastrada.\n");
  EXPECT_EQ(PegarQtdRegistro(Conexao(), "DEBITOGPS", "*"), 1);
}

// ---------------------------------------------------------------------------
// All or nothing.

TEST_P(RuvDPLimparDebitoTeste, FalhaNoUltimoSujeitoDesfazTudo) {
  Debito(30, "01/03/2025");
  Debito(31, "01/03/2025", {{"CODIGOESTAB", 2}});
  Semear("INSSCOMP", {{"CODIGOEMPRESA", 1}, {"CODIGOINSSCOMP", 1}, {"CODIGOESTAB", 2}, {"COMPET", Data("01/01/2025")},
                      {"VALORORIG", Dec("500")}, {"COMPENSREALIZ", std::string("1")}, {"ORIGEMDADO", 2}});
  for (const char* compet : {"01/03/2025", "01/04/2025"})
    Semear("INSSCOMPDET", {{"CODIGOEMPRESA", 1}, {"CODIGOINSSCOMP", 1}, {"CODIGOESTAB", 2}, {"ORDEM", 1},
                           {"COMPETCOMP", Data(compet)}, {"TIPOGPS", 1}, {"VALORCOMP", Dec("50")}});
  // Without a generator of that name, and with one that lacks the interface.
  for (const TnMetaClasse* gerador : {static_cast<const TnMetaClasse*>(nullptr),
                                      static_cast<const TnMetaClasse*>(&kMetaGeradorSemInterface)}) {
    SCOPED_TRACE(gerador ? "sem interface" : "sem classe");
    if (gerador) nRegisterClass(*gerador);
    auto& l = Limpeza("TnLimparGPSEmpresaTeste");
    l.SetControlValues(kCodigoEstab, "1;2");
    l.SetControlValues(kTipoGPS1, "1");
    try {
      l.Executar();
      ADD_FAILURE() << "a limpeza seguiu";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), kMsgInterfaceGPSEmpresa);
    }
    EXPECT_EQ(Chaves(), "30,-;31,-;");
    EXPECT_EQ(Linhas("SELECT COMPETCOMP, COMPENSREALIZ FROM INSSCOMPDET D JOIN INSSCOMP C ON C.CODIGOEMPRESA = "
                     "D.CODIGOEMPRESA AND C.CODIGOINSSCOMP = D.CODIGOINSSCOMP ORDER BY 1"),
              "01/03/2025,1;01/04/2025,1;");
  }
}

TEST_P(RuvDPLimparDebitoTeste, ACompensacaoLiberadaERecalculadaPeloGerador) {
  nRegisterClass(kMetaGerador);
  Debito(30, "01/03/2025", {{"CODIGOESTAB", 2}});
  Semear("INSSCOMP", {{"CODIGOEMPRESA", 1}, {"CODIGOINSSCOMP", 1}, {"CODIGOESTAB", 2}, {"COMPET", Data("01/01/2025")},
                      {"VALORORIG", Dec("500")}, {"COMPENSREALIZ", std::string("1")}, {"ORIGEMDADO", 2}});
  Semear("INSSCOMPDET", {{"CODIGOEMPRESA", 1}, {"CODIGOINSSCOMP", 1}, {"CODIGOESTAB", 2}, {"ORDEM", 1},
                         {"COMPETCOMP", Data("01/03/2025")}, {"TIPOGPS", 1}, {"VALORCOMP", Dec("50")}});
  Semear("INSSCOMPDET", {{"CODIGOEMPRESA", 1}, {"CODIGOINSSCOMP", 1}, {"CODIGOESTAB", 2}, {"ORDEM", 2},
                         {"COMPETCOMP", Data("01/04/2025")}, {"TIPOGPS", 1}, {"VALORCOMP", Dec("40")},
                         {"CHAVEORIGEM", std::string("RUV-GPS(EMP)|1|2|3|44|55")}});
  auto& l = Limpeza("TnLimparGPSEmpresaTeste");
  l.SetControlValues(kCodigoEstab, "2");
  l.SetControlValues(kTipoGPS1, "1");
  l.Executar();
  EXPECT_EQ(PegarQtdRegistro(Conexao(), "INSSCOMPDET", "*"), 0);
  EXPECT_EQ(Linhas("SELECT COMPENSREALIZ FROM INSSCOMP"), "0;");
  const std::vector<std::string> esperado{"iniciar 2 01/03/2025 1", "detalhe 1,1,1,2,0,,01/03/2025,1,44,55,40.00",
                                          "concluir"};
  EXPECT_EQ(gChamadasGerador, esperado);
}

// ---------------------------------------------------------------------------
// The deletion.

TEST_P(RuvDPLimparDebitoTeste, CreditosIndevidosSoComValorIndevido) {
  for (const char* indevido : {"0", "12.00"}) {
    SCOPED_TRACE(indevido);
    Esvaziar({"DEBITOGPS", "CREDITOINDEVFEDERAL", "CREDITOINDEVGPS"});
    Debito(30, "01/03/2025", {{"VALORINDEVIDO", Dec(indevido)}});
    Semear("CREDITOINDEVFEDERAL", {{"CODIGOEMPRESA", 1}, {"CHAVECREDINDEVFED", 1}, {"CODIGOESTAB", 1},
                                   {"DATALCTOCTR", Data("01/02/2025")}, {"CODIGOIMPOSTO", 2100},
                                   {"VARIACAOIMPOSTO", 1}, {"CHAVEDEBITOFED", 30}});
    Semear("CREDITOINDEVGPS", {{"CHAVECREDINDEVGPS", 1}, {"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1},
                               {"DATALCTOCTR", Data("01/02/2025")}, {"CHAVEDEBITOGPS", 30}});
    Semear("CREDITOINDEVGPS", {{"CHAVECREDINDEVGPS", 2}, {"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1},
                               {"DATALCTOCTR", Data("01/03/2025")}});
    Limpeza("TnLimparGPSEmpresaTeste").Executar();
    const bool libera = std::string(indevido) != "0";
    EXPECT_EQ(Linhas("SELECT COALESCE(CHAVEDEBITOFED, 0) FROM CREDITOINDEVFEDERAL"), libera ? "0;" : "30;");
    // The kind's own undue credits of the period go; the consumed one is freed.
    EXPECT_EQ(Linhas("SELECT CHAVECREDINDEVGPS, COALESCE(CHAVEDEBITOGPS, 0) FROM CREDITOINDEVGPS"),
              libera ? "1,0;" : "1,30;");
  }
}

TEST_P(RuvDPLimparDebitoTeste, ProtocoloBaixadoPerguntaUmaVez) {
  ASSERT_TRUE(ExisteCampoTabela(Conexao(), "debitogps", " CodigoProtocolo "));
  EXPECT_FALSE(ExisteCampoTabela(Conexao(), "DEBITOGPS", "NAOEXISTE"));
  struct Caso {
    const char* nome;
    bool baixado;
    std::vector<std::string> respostas;
    const char* debitos;
    const char* itens;
  };
  const Caso casos[] = {
      {"aberto cancela sem perguntar", false, {}, "", "1,1;2,1;"},
      {"baixado, Continuar", true, {kContinuar}, "", "1,1;2,1;"},
      {"baixado, Cancelar", true, {kCancelar}, "30;31;", "1,0;2,0;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOGPS", "PROTOCOLO", "PROTOCOLOITEM"});
    arvore_.Limpar();
    Debito(30, "01/03/2025", {{"CODIGOPROTOCOLO", 700}});
    Debito(31, "01/03/2025", {{"CODIGOPROTOCOLO", 700}, {"CODIGOIMPOSTO", 2200}});
    Semear("PROTOCOLO", {{"CODIGOPROTOCOLO", 700}, {"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1},
                         {"DATAHORABAIXA", c.baixado ? TnValor(TnDataHora::Agora()) : TnValor()}});
    Semear("PROTOCOLOITEM", {{"CODIGOPROTOCOLO", 700}, {"SEQITEMPRO", 1}, {"CODIGOIMPOSTO", 2100},
                             {"VARIACAOIMPOSTO", 1}, {"VENCIMENTO", Data("20/04/2025")}});
    Semear("PROTOCOLOITEM", {{"CODIGOPROTOCOLO", 700}, {"SEQITEMPRO", 2}, {"CODIGOIMPOSTO", 2200},
                             {"VARIACAOIMPOSTO", 1}, {"VENCIMENTO", Data("20/04/2025")}});
    auto& roteiro = Responder(c.respostas);
    auto& l = Limpeza("TnLimparGPSEmpresaTeste");
    l.Executar();
    EXPECT_EQ(Linhas("SELECT CHAVEDEBITOGPS FROM DEBITOGPS ORDER BY 1"), c.debitos);
    EXPECT_EQ(Linhas("SELECT SEQITEMPRO, CANCELADO FROM PROTOCOLOITEM ORDER BY 1"), c.itens);
    EXPECT_EQ(roteiro.Perguntas().size(), c.respostas.size());
    if (!c.respostas.empty()) {
      EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgProtocoloBaixado);
    }
    EXPECT_EQ(l.Resultado(kTemProtocolo).ComoBoolean(), c.respostas == std::vector<std::string>{kCancelar});
    if (c.respostas == std::vector<std::string>{kContinuar}) {
      EXPECT_NE(Arvore().find(std::string(kMsgProtocolosVinculados) +
                              "\n      [ok] Protocolo: 700, N° Debito: 31, Imposto: 2200, Variação: 1, Vencimento: "
                              "20/04/2025\n      [ok] Protocolo: 700, N° Debito: 30, Imposto: 2100, Variação: 1, "
                              "Vencimento: 20/04/2025\n"),
                std::string::npos)
          << Arvore();
      EXPECT_EQ(Linhas("SELECT CANCELADO FROM PROTOCOLO"), "1;");
    }
  }
}

TEST_P(RuvDPLimparDebitoTeste, FGTSGuardaO900071EOsSemParcelaDoTipo) {
  auto fgts = [&](int chave, int imposto, int variacao) {
    Semear("DEBITOFGTS", {{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOFGTS", chave}, {"CODIGOESTAB", 1},
                          {"CODIGOIMPOSTO", imposto}, {"VARIACAOIMPOSTO", variacao},
                          {"DATALCTOCTR", Data("01/03/2025")}, {"VALORDEBITO", Dec("80")}, {"SITUACAODEBITO", 1},
                          {"CHAVEORIGEM", std::string("RUV-FGTS")}});
  };
  auto parcela = [&](int contrato, int tipo, TnValor chave) {
    Semear("DEBITOFGTSFUNC", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"DATALCTOCTR", Data("01/03/2025")},
                              {"TIPOFGTS", tipo}, {"SEQ", 1}, {"CHAVEDEBITOFGTS", chave}});
  };
  fgts(1, 115, 1);
  parcela(1, 1, 1);
  fgts(2, 9000, 71);
  parcela(2, 1, 2);
  fgts(3, 115, 1);
  parcela(3, 5, 3);
  parcela(4, 1, TnValor());
  auto& l = Limpeza("TnLimparFGTSTeste");
  l.SetControlValues(kCodigoPerCalculo, "1");
  l.SetControlValues(kTipoFGTS, "1;3");
  l.Executar();
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFGTS FROM DEBITOFGTS ORDER BY 1"), "2;3;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR FROM DEBITOFGTSFUNC ORDER BY 1"), "1;2;3;");
}

TEST_P(RuvDPLimparDebitoTeste, SindicalLiberaAbsorvidosGuiasECreditosIndevidos) {
  Semear("DEBITOSINDICAL", {{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOSIND", 5}, {"CODIGOESTAB", 1},
                            {"DATALCTOCTR", Data("01/03/2025")}, {"VALORDEBITO", Dec("30")}, {"SITUACAODEBITO", 1},
                            {"CHAVEORIGEM", std::string("RUV-GRCS(EMP)")}});
  Semear("DEBITOSINDICAL", {{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOSIND", 6}, {"CODIGOESTAB", 1},
                            {"DATALCTOCTR", Data("01/02/2025")}, {"FORMADEBITO", 1}, {"SITUACAODEBITO", 1},
                            {"CHAVEACUM", std::string("1|5")}, {"CHAVEORIGEM", std::string("RUV-GRCS(EMP)")}});
  Semear("CREDITOINDEVSINDICAL", {{"CODIGOEMPRESA", 1}, {"CHAVECREDINDEVSIND", 1}, {"CODIGOESTAB", 1},
                                  {"DATALCTOCTR", Data("01/03/2025")}});
  const std::int64_t periodo =
      PegarValorCampo(Conexao(), "PERIODOCALCULO", "MIN(CODIGOPERCALCULO)", "CODIGOEMPRESA = 1 AND COMPET = :C",
                      {{"C", Data("01/03/2025")}})
          .ComoInt64();
  ASSERT_GT(periodo, 0);
  for (const auto& [contrato, chave] : std::vector<std::pair<int, int>>{{1, 5}, {2, 77}})
    Semear("GRCS", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", contrato},
                    {"TIPOGRCS", 1}, {"CODIGOESTAB", 1}, {"ORIGEMDADO", 1}, {"CHAVEDEBITOSIND", chave}});
  auto& l = Limpeza("TnLimparSindicalTeste");
  l.Executar();
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOSIND, COALESCE(CHAVEACUM, '-') FROM DEBITOSINDICAL"), "6,-;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, COALESCE(CHAVEDEBITOSIND, 0) FROM GRCS ORDER BY 1"), "1,0;2,77;");
  EXPECT_EQ(PegarQtdRegistro(Conexao(), "CREDITOINDEVSINDICAL", "*"), 0);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPLimparDebitoTeste);

TEST(RotinasDebito, BitLigadoLeAListaPorValor) {
  const std::tuple<const char*, int, bool> casos[] = {
      {"1;9", 9, true}, {"1;9", 1, true}, {"10", 1, false}, {" 2 ; 10 ", 10, true}, {"", 1, false}, {"9;10", 0, false},
  };
  for (const auto& [lista, numero, ligado] : casos) EXPECT_EQ(BitLigado(lista, numero), ligado) << lista << " " << numero;
}

TEST(RotinasDebito, TempoDecorridoEmHorasMinutosESegundos) {
  EXPECT_EQ(FormatarTempoDecorrido(0), "00:00:00");
  EXPECT_EQ(FormatarTempoDecorrido(3723999), "01:02:03");
  EXPECT_EQ(FormatarTempoDecorrido(-5), "00:00:00");
}

}  // namespace
}  // namespace nRuvDPLimparDebitoBase_U_test
}  // namespace corvane
