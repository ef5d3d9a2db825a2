#pragma once
// Payments to third parties (TERCEIROPGTO): one payment of a company to a
// self-employed worker (an RPA) or one purchase of rural production from a
// natural person, in a competence. The GPS origin (GPSORIGEM) decides the
// tax treatment: the module suggests it from the third party's registry row
// (TERCEIRO), keeps the payment date and IRRF variation in step with the
// competence and refuses a payment of an origin, tax, cost centre or
// competence the payment may not have. The value lists, switches and field
// expressions are the TERCEIROPGTO entries of schema/terceiropgto.tbl.
// Saving a payment rebuilds its base lines and recalculates its services on
// every face, as its recalculation button does; what that touches is
// nRecalculoTerceiroPgto_U.h.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "corvane/frame/nRuvDMCadBase_U.h"
#include "corvane/webservices/nRuvSincronizaKivRPA_U.h"
#include "nRecalculoTerceiroPgto_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace payroll {
class TnControleImposto;
}

namespace corvane {

inline constexpr const char* kSQLTerceiro03 = "Terceiro03";  // (CODIGOTERC) the third party's registry row

inline constexpr const char* kMsgMedicoResidente =
    "Os pagamentos realizados a Trabalhadores sem Vínculo de categorias 902 - Médico Residente devem ser cadastrados "
    "através do menu: Cálculo \\ Cálculo.";
inline constexpr const char* kMsgOrganogramaCentralizado =
    "Favor lançar o Pagamento em Organograma Independente ou Centralizador! Se confirmado em Centralizado, não será "
    "integrado na GPS!";
inline constexpr const char* kMsgOrigemMultasCategoria =
    "Lançamento com Origem GPS = Multas e Vantagens (Indenizações) somente é permitido para Terceiros com Categoria 13 "
    "ou 14";
inline constexpr const char* kMsgCodigoGPSInvalido = "Código de Pagamento da G.P.S. Inválido!";
inline constexpr const char* kMsgPagamentoAntesCompetencia = "Pagamento não pode ser menor que Competência!";
inline constexpr const char* kMsgCentroCustoAnalitico =
    "Centro de Custo inválido!\n\rO centro de custo informado deve ser do tipo analítico!";
inline constexpr const char* kMsgDiasTrabalhados = "Somente é permitido valores de 1 à 31.";
inline constexpr const char* kMsgTerceiroSemServicoVariavel =
    "Terceiro não está configurado para utilizar o Cadastro de Variáveis";
inline constexpr const char* kMsgSalvePagamentoServicoVariavel = "Salve o pagamento para utilizar o Cadastro de Variáveis";
inline constexpr const char* kClasseTerceiroPgtoServicoVariavel = "TnRuvDMTerceiroPgtoServicoVariavel";
inline constexpr const char* kMsgTipoPagamentoIsento =
    "IMPORTANTE: Este Tipo de Pagamento somente deve ser utilizado a partir de 01/2019. Caso a empresa venha à "
    "realizar a opção da substituição da tributação de acordo com a Lei nº 13.606/2018.";

inline constexpr const char* kMsgSincronizandoKivRPA = "Sincronizando Tavirel Kiv (RPA), Aguarde...";
inline constexpr const char* kMsgFalhaSincronizacaoKivRPA = "Sincronização Tavirel Kiv (RPA).";

// The RPA payments sent to the companion portal, with the progress shown;
// a failed reply is shown as a warning with its message and lines.
void EnviarRPAsAoPortal(const std::vector<TnRPA>& pagamentos);

// The origin suggested for a third party: 10 for tax 2615/51, else 5 for
// contract kind "12", else 3 for categories 15, 16 and 18, else 1.
int SugerirOrigemGPS(int codigoImposto, int variacaoImposto, const std::string& tipoContr, const std::string& categoria);
// The IRRF variation of a competence: 63 for 12/2006 and 12/2007, else 62.
int VariacaoIRRFDaCompetencia(int ano, int mes);

// The payments of the selected company within the selected competences.
inline constexpr const char* kSelecaoTerceiroPgto = "CodigoEmpresa;Compet_MAIORIGUAL;Compet_MENORIGUAL";

inline constexpr const char* kActTerceiroPgtoWeb = "actTnRuvDMTerceiroPgtoWeb";
inline constexpr const char* kCaptionTerceiroPgtoWeb = "Pagamento / Compras Prod. Rural-PF";

class TnRuvDMTerceiroPgto : public TnRuvDMCadBase {
 public:
  // The menu item from the class facts, and beside it the entry the web
  // client names "Pagamento / Compras Prod. Rural-PF": the same screen under
  // the same right.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

  TnRuvDMTerceiroPgto();
  ~TnRuvDMTerceiroPgto() override;

  std::string PegarVerificaSelecao() const override { return kSelecaoTerceiroPgto; }
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetAfterScroll() override;
  void DepoisCriarDetalhe(fw::TnDMClientDataSet& detalhe, const fw::TnInfoDetalhe& info) override;
  // The eSocial button, the alimony distribution and the recalculation
  // follow the row: the eSocial button only
  // for the origins that report remuneration (1, 3, 5, 7, 9, 12, 13) in a
  // competence the company's eSocial phase covers for periodic events; the
  // recalculation not while the row is being typed.
  void AtualizarAcoesModulo() override;
  bool PodeVisualizarBotaoeSocial() const override { return true; }
  // The eSocial action of a payment records the third party's remuneration
  // (S-1200, monthly, of the payment's competence) and then its payments
  // (S-1210 of the month of DATAPGTO) for the third party's CPF, and marks
  // the payment's GEROUTRANSACAOESOCIAL1200 and ...1210; saving a payment
  // records nothing by itself.
  bool EventoHabilitado(int codigoEmpresa) override;
  bool GerarTransacaoParaRegistro(const fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void GerarTransacaoeSocial(int codigoEmpresa) override;
  // The action, then the row read again with its marks.
  void actGerarTransacaoeSocial() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void nClientDataSetAfterApplyUpdates() override;

  // The payment's services recalculated: nothing while a descriptive-only
  // change is pending; the competence's eSocial period checked, the alimony
  // checked, the base lines rebuilt and the calculator run, the alimony
  // distribution opened when several beneficiaries share it, and the
  // discontinued incidences noticed.
  void RecalcularServicos();

  // Whether the row's changes touch only descriptive fields (bank data,
  // invoice, description...): such a change needs no period check. A new
  // row is never descriptive-only.
  bool AlteracaoSoDescritiva() const;
  // The same of a row being applied: every field it changes is descriptive.
  bool SoCamposDescritivosNoDelta(const fw::TnDelta& delta) const;

 private:
  void CriarAcoes();
  void ConfigurarLinhasDoPagamento();
  void ConfigurarExpressoesRateio();
  void LigarLookupImposto(const std::string& codigo, const std::string& variacao, const char* lookup);
  bool BotaoeSocialHabilitado() const;
  // The row's third party's alimony beneficiaries in force in its
  // competence: the distribution button is enabled from two on.
  int BeneficiariosDaLinha() const;
  void AbrirServicoVariavel();
  void AcompanharServicoVariavel(fw::TnDMClientDataSet& detalhe);
  void ServicoVariavelFechado();
  void SoltarServicoVariavel();
  void AbrirSeRegistrada(const char* classe);
  void AbrirDetalhePensao();
  void PassoTerceiro();
  void RegraCompetencia();
  void RegraDataPagamentoRural();
  void RegraRPA();
  void DadosBancariosPadrao();
  void CentroCustoOutraEmpresa();

  void ChecarOrigemEOrganograma();
  void ChecarOrigemMultas();
  void ChecarCodigoGPS();
  void ChecarDataPagamento();
  void ChecarImpostos();
  void ChecarCentroCusto();
  void ChecarDiasTrabalhados();
  void ChecarPeriodoApuracao();
  void AvisarTipoPagamentoIsento();
  void MarcarSincronizacoes();
  void AvisarRecalculoNecessario();
  // The recalculation of one payment; the beneficiaries of its alimony.
  int RecalcularPagamento(const TnPagamentoTerceiro& pgto);
  void AvisarIncidenciasDoPagamento(const TnPagamentoTerceiro& pgto);
  void AtualizarLinhasAbertas();
  void PublicarRPA();
  void ReGerarEventosDoCPF(const fw::TnDelta& delta);
  void NotificarServicosDecorrentes();

  std::unique_ptr<payroll::TnControleImposto> controleIRRF_;
  std::unique_ptr<payroll::TnControleImposto> controleGPS_;
  std::set<std::string> camposDescritivos_;
  // The variable services while they are open over this payment: their
  // instance, the marks on their apply and close, and whether they saved.
  fw::TnDMClientDataSet* servicoVariavel_ = nullptr;
  std::uint64_t marcaAplicacao_ = 0;
  std::uint64_t marcaFechamento_ = 0;
  bool servicoVariavelAplicado_ = false;
  // Set before a post: the RPA's publication and the IRRF 588 record to be
  // brought in step; after the apply, the alimony distribution to open.
  bool sincronizarRPA_ = false;
  bool sincronizarIRRF0588_ = false;
  bool abrirPensaoAposAplicar_ = false;
  // The rows applied, for what follows the apply (the RPA, the EFD-Reinf
  // notice).
  std::vector<TnPagamentoTerceiro> aplicados_;
};

// The payments listed with the third party's name, the gross value of their
// base lines (9000 to 9010), the establishment and the organisational unit.
class TnRuvDCTerceiroPgto : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoTerceiroPgto; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMTerceiroPgto_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTerceiroPgto_U
