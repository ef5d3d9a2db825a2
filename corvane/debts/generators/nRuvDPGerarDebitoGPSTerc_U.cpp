#include "nRuvDPGerarDebitoGPSTerc_U.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/debts/nChaveOrigemGPS_U.h"
#include "corvane/registries/company/nRuvUtilCadastro_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr TnFatosClasse kFatosGerarDebitoGPSTerc{.categoria = menu::kInterno,
                                                 .caption = "Gerar Débito GPS Terceiro",
                                                 .web = false,
                                                 .criarMenu = false};

constexpr const char* kSQLTerc =
    " select CodigoTerc ,CodigoTipoContr ,NumeroInscrINSS ,CodigoImposto ,VariacaoImposto ,CodigoImposto13 "
    ",VariacaoImposto13 ,NomeTerc ,FormaCarne ,SalCarne ,ObservTerc from TERCEIRO where (not NumeroInscrINSS is "
    "null and NumeroInscrINSS <> '000.00000.00.0') and EmitirCarne = '1' and CodigoTerc = :pCodigoTerc ";

}  // namespace

TnContribuicaoGPS CalcularContribuicaoTerc(int codigoImposto, TnDecimal valorBruto, int formaCarne,
                                           TnDecimal salCarne, bool deduz) {
  TnContribuicaoGPS c;
  c.remuneracao = (valorBruto * TnDecimal::DeTexto("0.2")).Arredondar(2);
  c.aliquota = codigoImposto == 1686 ? 9 : 20;
  c.salContrib = formaCarne == 1 ? c.remuneracao : salCarne;
  c.contrib = AplicarAliquota(c.salContrib, c.aliquota);
  if (deduz) c.deducao = DeducaoContribuicaoEmpresa(c.salContrib, c.aliquota);
  c.real = c.contrib - c.deducao;
  return c;
}

TnDecimal TnDadosTerceiroPgto::ValorBruto() {
  if (carregado_ && cTerc_ == codigoTerc_ && cData_ == dataInicial_) return valorBruto_;
  auto ds = ExecutarSQL(
      "SELECT SUM(VALOR) FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = :pCodigoTerc AND COMPET = :pCompet AND "
      "CODIGOSERVICO BETWEEN :pServicoInicial AND :pServicoFinal",
      TnParametros{{"pCodigoTerc", codigoTerc_},
                   {"pCompet", dataInicial_},
                   {"pServicoInicial", kServicoGPSTercInicial},
                   {"pServicoFinal", kServicoGPSTercFinal}});
  valorBruto_ = ds->IsEmpty() ? TnDecimal() : DecimalOuZero(ds->Fields(0));
  carregado_ = true;
  cTerc_ = codigoTerc_;
  cData_ = dataInicial_;
  return valorBruto_;
}

TnRuvDPGerarDebitoGPSTerc::TnRuvDPGerarDebitoGPSTerc() = default;
TnRuvDPGerarDebitoGPSTerc::~TnRuvDPGerarDebitoGPSTerc() = default;

void TnRuvDPGerarDebitoGPSTerc::CriarParametros() {
  TnRuvDPGerarDebitoGPSContribuinte::CriarParametros();
  // A third party's debts belong to no company.
  Param(kParamCodigoEmpresa).SetRequired(false).SetVisible(false);
  Params().AddItem(kParamCodigoTerc, "Terceiro", {TnTipoCampo::Integer}).SetRequired(true);
}

std::string TnRuvDPGerarDebitoGPSTerc::GetChaveOrigemCtr() const { return PegarChaveOrigemGPS(kOrigemGPSTerceiro); }

std::string TnRuvDPGerarDebitoGPSTerc::CondicaoSujeito(const std::string& alias) const {
  return (alias.empty() ? "" : alias + ".") + "CODIGOTERC = :pCodigoTerc";
}

void TnRuvDPGerarDebitoGPSTerc::ValidarPerido(int codigoTerc, TnData dataFinal) {
  ValidarPosteriores(TnParametros{{"pCodigoTerc", codigoTerc}}, dataFinal);
}

void TnRuvDPGerarDebitoGPSTerc::AntesGeracao() {
  TnRuvDPGerarDebitoGPSContribuinte::AntesGeracao();
  if (CodigoTerc() <= 0) throw std::runtime_error("Informe o terceiro");
  dadosTercPgto_.SetCodigoTerc(CodigoTerc());
  dadosTercPgto_.SetDataInicial(DataInicial());
}

void TnRuvDPGerarDebitoGPSTerc::CarregarTerc() {
  curTerc_ = Contexto().Conexao().Abrir(kSQLTerc, TnParametros{{"pCodigoTerc", CodigoTerc()}});
}

void TnRuvDPGerarDebitoGPSTerc::CarregarDados() {
  TnRuvDPGerarDebitoGPSContribuinte::CarregarDados();
  CarregarPgtoGPS();
  CarregarTerc();
  TnClientDataSet& f = *curTerc_;
  for (f.First(); !f.Eof(); f.Next())
    for (int tipoGPS : TiposGPS()) {
      const bool decimo = tipoGPS == 8;
    const int imposto = InteiroOuZero(f.Fields(decimo ? 5 : 3));
    const int variacao = InteiroOuZero(f.Fields(decimo ? 6 : 4));
    // The rate follows the third party's own normal-pay code.
    const TnContribuicaoGPS c =
        CalcularContribuicaoTerc(InteiroOuZero(f.Fields(3)), dadosTercPgto_.ValorBruto(), InteiroOuZero(f.Fields(8)),
                                 DecimalOuZero(f.Fields(9)), DeduzContribuicaoEmpresa(imposto, variacao));
    AnexarTotal(tipoGPS, imposto, variacao, c);
    TnClientDataSet& t = cdsTotal();
    t.FieldByName("CodigoEstab").DefinirValor(0);
    t.FieldByName("ObservTerc").DefinirValor(CortarCaracteres(f.Fields(10).ComoString(), 50));
    t.Post();
    }
}

}  // namespace corvane

namespace nRuvDPGerarDebitoGPSTerc_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnRuvDPGerarDebitoGPSTerc>(corvane::kFatosGerarDebitoGPSTerc));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPGerarDebitoGPSTerc_U
