#pragma once
// The field rules of the vacation receipt (RECIBOFERIAS): what a receipt's
// fields receive and derive while the person types. Choosing a contract
// brings its open acquisition period; the start gives the payment date (two
// days before, or three by the global option, then back to a working day of
// the worker's schedule), the 13th-salary advance flag of the union's
// agreement, the end date (days rounded half to even, whole sold days, and
// one day more for each date to disregard), the sold days' date and granting
// mode, the return date and the union's dates to disregard. The summary of
// the acquisition period (twelfths, right, days paid, leaves and balance) is
// recounted on every change that moves it, and the enabled and required
// rules follow the receipt type and the values typed.
//
// The receipt module owns one TnRegrasReciboFerias and hands its hooks to
// it (ConfigurarCampo, ConfigurarAutoValor, the field's change and exit).
// The pure derivations are free functions below, so that the screens and
// the calculation reach the same answer.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "corvane/frame/nOrigemRegistro_U.h"

namespace corvane {

// ---- messages and captions ----
inline constexpr const char* kMsgNenhumPeriodoAquisAberto = "Nenhum Período Aquisitivo Aberto!";
inline constexpr const char* kMsgErroInsercaoDatasDesconsiderar = "Inserção das datas a desconsiderar erro: ";

// The named statements the rules read besides "PeriodoAquis01" (the
// contract's open periods) and "TipoContrato03" (the contract type), which
// their own units register; this unit registers these.
inline constexpr const char* kSQLPeriodoAquis03 = "PeriodoAquis03";  // (company, contract, start) the period
inline constexpr const char* kSQLConvencao01 = "Convencao01";        // (union, union, date) the agreement in force

// The summary's captions, in the order they are shown.
inline constexpr const char* kCapSituacaoPeriodo = "Situação do Período";
inline constexpr const char* kCapCalculadoConforme = "Calculado Conforme";
inline constexpr const char* kCapAvosFerias = "Avos Férias";
inline constexpr const char* kCapSalarioContratual = "Salário Contratual";
inline constexpr const char* kCapDiasDireito = "Dias de Direito";
inline constexpr const char* kCapDiasJaPagos = "Dias já Pagos";
inline constexpr const char* kCapDiasAbonoJaPagos = "Dias de Abono já Pagos";
inline constexpr const char* kCapDiasFaltas = "Dias de Faltas";
inline constexpr const char* kCapDiasAfastamento = "Dias de Afastamento";
inline constexpr const char* kCapDiasLicRem = "Dias de Licença Remunerada";
inline constexpr const char* kCapDiasLicMatern = "Dias de Licença Maternidade";
inline constexpr const char* kCapDiasServMilit = "Dias de Serviço Militar";
inline constexpr const char* kCapDiasSaldo = "Dias de Saldo";

// ORIGEMDADO
inline constexpr int kOrigemAutomatico = kOrigemCalculado, kOrigemAjusteManual = 4;
// TIPORECIBO
inline constexpr int kReciboNormal = 1, kReciboColetivo = 2;
// CONCESSAOABONO: the sold days at the start, at the end, none.
inline constexpr int kConcessaoAbonoInicio = 0, kConcessaoAbonoFim = 1, kConcessaoSemAbono = 2;

// The status text of ORIGEMDADO 1 to 4; empty for other values.
std::string TextoOrigemDadoRecibo(int origem);
// "Situação do Período" values 1 to 7 and "Calculado Conforme" values 1 to 4.
const std::vector<std::pair<std::string, std::string>>& ValoresSituacaoPeriodo();
const std::vector<std::pair<std::string, std::string>>& ValoresCalculadoConforme();
std::string TextoSituacaoPeriodo(int situacao);
std::string TextoCalculadoConforme(const std::string& valor);

// ---- pure derivations ----

// The days of a receipt as whole days: halves to the even neighbour (20,5
// gives 20, 21,5 gives 22).
int DiasFeriasInteiros(fw::TnDecimal diasFerias);
// The sold days as whole days: truncated (10,9 gives 10).
int DiasAbonoInteiros(fw::TnDecimal diasAbono);
// start + whole days + whole sold days + dates to disregard - 1.
fw::TnData CalcularDataFinalFerias(fw::TnData inicio, fw::TnDecimal diasFerias, fw::TnDecimal diasAbono, int datasDesconsiderar);
// The day the payment is counted back from: three days before the start
// with the option 1 (PegarOpcaoDiaPgtoFerias), else two.
fw::TnData DataBasePagamentoFerias(fw::TnData inicio, int opcaoDiaPgto);
// The payment date: the base date, back to the worker's working day.
fw::TnData CalcularDataPagamentoFerias(int empresa, int contrato, fw::TnData inicio);
// "Calcular Descontos Sindicais": a start on day 1 to 15 and more than 20 days.
bool DescontaTaxaSindical(fw::TnData inicio, fw::TnDecimal diasFerias);
// PAGAADTO13: "0" without the union's flag or for a start in January or
// December; else the flag.
std::string PagaAdiantamento13(fw::TnData inicio, const std::optional<std::string>& flagConvencao);
// The balance: right - days paid - sold days paid.
fw::TnDecimal SaldoDiasFerias(fw::TnDecimal diasDireito, fw::TnDecimal diasJaPagos, fw::TnDecimal diasAbonoJaPagos);

// ---- readings ----

// The worker's union at a date (FUNCSINDICATO: the latest on or before); 0 without one.
int PegarSindicatoFuncionario(int empresa, int contrato, fw::TnData data);
// The flag ADTO13FERIAS of the union's agreement in force at the date; nullopt when null or no agreement.
std::optional<std::string> PegarAdto13FeriasConvencao(int codigoSind, fw::TnData data);
// The union's stability after vacations (SINDESTABIL of a situation of kind
// "02", the latest start on or before the date for each situation).
struct TnEstabilidadeSindicato {
  int dias = 0, codigoEstabil = 0, codigoMotivo = 0;
};
std::optional<TnEstabilidadeSindicato> PegarEstabilidadeSindicato(int codigoSind, fw::TnData data);

// The acquisition period's summary shown beside the receipt.
struct TnResumoPeriodoAquis {
  int situacPeriodo = 0;
  std::string calculadoConforme;
  int avosFerias = 0;
  fw::TnDecimal salarioContratual;
  fw::TnDecimal diasDireito, diasJaPagos, diasAbonoJaPagos;
  int diasFaltas = 0, diasAfast = 0, diasLicRem = 0, diasLicMatern = 0, diasServMilit = 0;
  fw::TnDecimal diasSaldo;
  fw::TnData dataLimPgto;
};
// An open period's absences and leaves counted from its start to `ate`
// (the receipt and the schedule count them up to the vacation's start).
void ContarAfastamentosPeriodoAberto(TnResumoPeriodoAquis& resumo, int empresa, int contrato, fw::TnData inicioPeriodo,
                                     fw::TnData ate);
// The twelfths and the days of right of an acquisition period at a vacation
// start, as the summary counts them: the contract's union at the start and
// its agreement in force then, the contract type's day-proportional flag
// (CalcularAvosFerias up to GetDataFinalAtual; the agreement's ContrPerAquis
// 1 and DiasAvoFerias 15 when the union or the type is missing, the twelfths
// `avosSemConvencao` when they are set but either row is not found), then
// the entitlement table for the absences (DiasDirFerias, PegarDiasDireitoFerias,
// never above its days). The receipt's summary and the web client's days
// call both count them here.
struct TnDireitoPeriodoFerias {
  int codigoSind = 0;
  int avos = 0;
  bool proporcional = false;
  int diasDireitoTotal = 0;  // the table's days for the absences, else its maximum
  fw::TnDecimal diasDireito;
};
TnDireitoPeriodoFerias CalcularDireitoPeriodoFerias(int empresa, int contrato, fw::TnData inicioPeriodo,
                                                    fw::TnData fimPeriodo, fw::TnData inicioFerias, int diasServMilit,
                                                    int diasFaltas, int avosSemConvencao = 0);
// The summary's days, as the receipt and the schedule show them after their
// own first lines: right, paid, abono paid, absences, leaves and balance.
std::vector<std::pair<std::string, std::string>> LinhasDiasResumoPeriodo(const TnResumoPeriodoAquis& resumo);

class TnRegrasReciboFerias {
 public:
  explicit TnRegrasReciboFerias(fw::TnDMClientDataSet& modulo);

  // While code writes a whole row that already holds its derived values
  // (the schedule's import), the field rules leave its values alone.
  class TnRegrasSuspensas {
   public:
    explicit TnRegrasSuspensas(TnRegrasReciboFerias& regras) : n_(regras.aplicando_) { ++n_; }
    ~TnRegrasSuspensas() { --n_; }
    TnRegrasSuspensas(const TnRegrasSuspensas&) = delete;
    TnRegrasSuspensas& operator=(const TnRegrasSuspensas&) = delete;

   private:
    int& n_;
  };

  // The module's hooks, after the framework's own ran.
  void CampoAlterado(fw::TnField& campo);
  void CampoSaiu(fw::TnField& campo);
  void ConfigurarCampo(fw::TnField* campo);
  void ConfigurarAutoValor(fw::TnField* campo);

  void ConfigurarCamposPorTipoRecibo();
  void AtualizarResumoPeriodoAquisitivo();
  // The summary as captions and texts, in the order shown.
  std::vector<std::pair<std::string, std::string>> ResumoParaExibir() const;
  const TnResumoPeriodoAquis& Resumo() const { return resumo_; }

  // How many of the receipt's dates to disregard count (the module's list).
  void SetDatasDesconsiderar(int quantidade);
  // The end date counted again with those dates (when the start and some
  // days are set), then the return date: after the schedule's dates were
  // taken over where there is no grid.
  void RecalcularFimComDatasDesconsiderar();
  void SetAtualizarDiasADesconsiderarSind(bool atualizar);
  bool AtualizarDiasADesconsiderarSind() const { return atualizarDiasDesconSind_; }

  // The module's modes: import, web, form, cloud, the scheduled calculation.
  // Read from the module (form mode: neither without form, headless nor web;
  // cloud: the module's or the host's); SetModos replaces them all.
  struct TnModos {
    bool importacao = false, web = false, formulario = false, cloud = false, calculandoProgramadas = false;
  };
  void SetModos(const TnModos& modos) { modosFixos_ = modos; }
  TnModos Modos() const;
  // The base module's FCalculandoProgramadas.
  void SetCalculandoProgramadas(bool ligado) { calculandoProgramadas_ = ligado; }
  bool CalculandoProgramadas() const { return calculandoProgramadas_; }
  // The warning of the base module (ExibirAviso); none: silent.
  void SetExibirAviso(std::function<void(const std::string&)> aviso) { exibirAviso_ = std::move(aviso); }
  // The receipt's dates to disregard and their replacement by the union's
  // (the list the module keeps with the receipt); none: no grid.
  struct TnGradeDatas {
    std::function<std::vector<fw::TnData>()> ler;
    std::function<void(const std::vector<fw::TnData>&)> gravar;
  };
  void SetGradeDatasDesconsiderar(TnGradeDatas grade) { grade_ = std::move(grade); }
  // The balance check before days are suggested (ValidarSaldoDiasFerias);
  // none: the balance must be a non-negative whole number of days.
  void SetValidarSaldo(std::function<bool()> validar) { validarSaldo_ = std::move(validar); }
  // The calculation and movement actions (HabilitarAcoesCalculo).
  void SetHabilitarAcoes(std::function<void()> habilitar) { habilitarAcoes_ = std::move(habilitar); }

  int CodigoSind() const { return codigoSind_; }
  int DiasDireitoTotal() const { return diasDireitoTotal_; }
  int CodigoEstabil() const { return codigoEstabil_; }
  int CodigoMotivo() const { return codigoMotivo_; }
  fw::TnData DataFimPerAquisAlterada() const { return dataFimPerAquisAlterada_; }

 private:
  bool Editando() const;
  bool Inserindo() const;
  fw::TnField* F(const char* nome) const;
  fw::TnData Data(const char* nome) const;
  int Inteiro(const char* nome) const;
  fw::TnDecimal Decimal(const char* nome) const;
  std::string Texto(const char* nome) const;
  void Definir(const char* nome, const fw::TnValor& valor);
  void Habilitar(const char* nome, bool habilitado);
  void ConfigurarDataPgto();
  void ConfigurarFaseamentoeSocial();
  void CalcularDataPagamento();
  void CalcularAdiantamento13();
  void CalcularDiasPremio(fw::TnField* campo);
  void CalcularDataFinal(int n);
  void CalcularDataAbono();
  void CalcularDataRetorno();
  void AtualizarAbono();
  void ZerarAbonoSemConcessao();
  void AplicarDatasDesconsiderarSindicato();
  void SugerirDiasFerias();
  void AtualizarOrigemDado();
  void ConfigurarConcessaoAbono();
  void ConfigurarParcelamento();
  void ConfigurarDescTaxaSind();
  void ConfigurarDescParVale();
  void AtualizarSituacaoPeriodo();
  void AtualizarCalculadoConforme();
  void AtualizarSalarioContratual();
  void CarregarEstabilidadeSindicato();

  fw::TnDMClientDataSet& modulo_;
  std::optional<TnModos> modosFixos_;
  bool calculandoProgramadas_ = false;
  bool resumoNaImportacao_ = false;
  int aplicando_ = 0;  // the rules are writing fields: their changes do not cascade
  std::function<void(const std::string&)> exibirAviso_;
  TnGradeDatas grade_;
  std::function<bool()> validarSaldo_;
  std::function<void()> habilitarAcoes_;
  std::function<void()> faseamento_;
  TnResumoPeriodoAquis resumo_;
  int datasDesconsiderar_ = 0;
  bool atualizarDiasDesconSind_ = false;
  int codigoSind_ = 0;
  int diasDireitoTotal_ = 0;
  int diasEstabil_ = 0, codigoEstabil_ = 0, codigoMotivo_ = 0;
  fw::TnData dataFimPerAquisAlterada_;
};

}  // namespace corvane

namespace nRegrasReciboFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nRegrasReciboFerias_U
