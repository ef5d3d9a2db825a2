#pragma once
// The vacation schedule (PROGFERIAS): one row per planned vacation of a
// contract inside one of its acquisition periods, typed before any receipt
// exists and turned into receipts by the scheduled-vacation calculation.
// While a row is typed the module derives its end, abono, return and payment
// dates, keeps its dates to disregard (the grid "Datas Desconsiderar",
// written to PROGFERIASDIASDESCON inside the row's save) and shows the
// acquisition period's summary beside DATAINICIAL. Saving runs the checks
// and questions of TnValidacaoProgFerias; a saved row that the companion
// portal must know is sent once the save commits. Deleting a row deletes
// its dates to disregard in the same transaction.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nRegrasReciboFerias_U.h"
#include "nRuvDCProgFerias_U.h"
#include "nRuvDMReciboFerias_U.h"
#include "nValidacaoProgFerias_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace corvane {

inline constexpr const char* kClasseProgFerias = "TnRuvDMProgFerias";
inline constexpr const char* kCaptionProgFerias = "Programação";
inline constexpr const char* kCaptionDataSetProgFerias = "Programação Férias";
inline constexpr const char* kAreaTrabalhoProgFerias = "TnRuvDPAreaTrabalhoFerias";
inline constexpr const char* kChaveProgFerias = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;INICPROGFERIAS";
inline constexpr const char* kPesquisaChaveProgFerias = "CODIGOEMPRESA;CODIGOFUNCCONTR";
inline constexpr const char* kSelecaoProgFerias = "CodigoEmpresa;FimProgFerias_MAIORIGUAL;DataDem_MAIORIGUAL";
inline constexpr const char* kIndiceProgFerias = "CodigoEmpresa;CodigoFuncContr;DataInicial;InicProgFerias";
// The detail of the dates to disregard and the lookup twin that tells the
// receipt status; both are declared by their own unit, used by name.
inline constexpr const char* kClasseProgFeriasDiasDescon = "TnRuvDMProgFeriasDiasDescon";
inline constexpr const char* kCamposDetalheProgFerias =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;INICPROGFERIAS;SEQRECIBOFERIAS";
inline constexpr const char* kTituloDetalheProgFerias = "Dias a Desconsiderar";
// The reports, as the report list holds them.
inline constexpr const char* kRelatoriosProgFerias[] = {"nruvRRProgFeriasGraf", "*nruvRRAvisoFeriasProgGraf*",
                                                        "*nruvRRSolicAbonoProgGraf*"};
// The web client's call for the end date (BuscarFimProgFeriasCloudAjax).
inline constexpr const char* kMetodoBuscarFimProgFerias = "BuscarFimProgFeriasCloudAjax";
inline constexpr const char* kMembroFimProgFerias = "FimProgFerias";
// The functions the web client's field expressions of the schedule call:
// the end date and the abono date counting the row's stored dates to
// disregard, by the one rule of the desktop (PegarFimProgFerias).
inline constexpr const char* kFuncaoFimProgFerias = "PEGARFIMPROGFERIAS";
inline constexpr const char* kFuncaoDataAbonoProgFerias = "PEGARDATAABONOPROGFERIAS";

// The summary's combo box of the receipt status (the lookup twin's
// statuses: kCodigoComRecibo 1, kCodigoSemRecibo 2, kCodigoReciboParcial 3).
inline constexpr const char* kCapReciboFeriasProg = "Recibo de Férias";
const std::vector<std::pair<std::string, std::string>>& ValoresReciboFeriasProg();
std::string TextoReciboFeriasProg(int status);

// The end of a scheduled vacation: start + round-half-even(days) + whole
// abono days + dates to disregard - 1 (CalcularDataFinalFerias).
// PegarFimProgFerias counts the row's stored dates (PROGFERIASDIASDESCON of
// the five key values).
int ContarDatasDesconsiderarProgFerias(int empresa, int contrato, int seq, fw::TnData inicioPeriodo, fw::TnData inicio);
fw::TnData PegarFimProgFerias(int empresa, int contrato, int seq, fw::TnData inicioPeriodo, fw::TnData inicio,
                          fw::TnDecimal diasFerias, fw::TnDecimal diasAbono);

// The web client's call on TnRuvDMProgFerias: {"ACodigoEmpresa",
// "ACodigoFuncContr", "ASeqReciboFerias", "ADataInicial", "AInicProgFerias",
// "ADiasFerias", "ADiasAbono"} answers {"FimProgFerias": "yyyy-mm-dd"} (""
// without a start). Only for the selected company and a contract of it
// (else fw::EAction).
std::string BuscarFimProgFeriasCloudAjax(fw::TnDM& instancia, std::string_view argumentosJSON);

class TnRuvDMProgFerias : public fw::TnDMClientDataSetRescisao {
 public:
  TnRuvDMProgFerias();
  ~TnRuvDMProgFerias() override;

  std::string ChavePrimaria() const override { return kChaveProgFerias; }
  std::string CamposPesquisaChave() const { return kPesquisaChaveProgFerias; }
  std::string PegarVerificaSelecao() const override { return kSelecaoProgFerias; }
  int PegarTipoObjeto() const override { return 1; }
  // "pCodigoEmpresa", "pCodigoFuncContr", "pInicProgFerias", "pFimProgFerias"
  // with the current row's texts.
  fw::TnParametros PegarParamRelatorios(const std::string& relatorio) override;
  std::optional<std::string> CondicaoSelecao(const fw::TnNomeSelecao& nome, const std::string& alias) override;

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;

  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterApplyUpdates() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The form is gone: the summary controls and the grid reference are
  // dropped; values are still computed, nothing is shown.
  void DoFormDestroy();

  // The period summary of the current row (steps 1 to 10).
  void AtualizarResumo();
  const TnSaldoProgFerias& Saldo() const { return saldo_; }
  const TnResumoPeriodoAquis& Resumo() const { return resumo_; }
  int CodigoSind() const { return FCodigoSind; }
  int DiasDireitoTotal() const { return FDiasDireitoTotal; }
  // The summary as captions and texts, in the order shown.
  std::vector<std::pair<std::string, std::string>> ResumoParaExibir() const;
  // 1 "Com Recibo", 2 "Sem Recibo", 3 "Recibo Parcial" of the current row.
  int StatusRecibo();

  // The dates to disregard: the grid "Datas Desconsiderar" (one column
  // DATA) and its list, position i the grid's i-th row. Not for the web
  // client, which edits them through the detail.
  bool TemGradeDatas() const;
  fw::TnClientDataSet* GradeDatas() { return FDiasDescon; }
  std::vector<fw::TnData> DatasDesconsiderar();
  void CarregarDiasDesconsiderar();
  void ProporDatasDesconsiderar();
  bool AtualizarDiasADesconsiderarSind() const { return FAtualizarDiasADesconsiderarSind; }

  // The abono grant and date (while the row is typed).
  void AtualizarAbono();
  void CalcularDataAbono();

 private:
  bool Editando() const;
  bool Inserindo() const;
  bool ModoForm() const;
  bool EmCloud() const;
  bool SemGradeLocal() const;
  TnGanchosProgFerias Ganchos();
  void ConfigurarExpressoesWeb();
  void MostrarResumo();
  void ConfigurarCamposEstado();
  void CalcularDataPagamento();
  void ProporPeriodoAquisitivo();
  void CalcularDobro();
  void LigarGrade();
  void DesligarGrade();
  void AoGravarDataDesconsiderar();
  void AoEditarDataDesconsiderar();
  void AoExcluirDataDesconsiderar();
  void RemoverDatasVazias();
  void AtualizarListaDaGrade();
  void PreencherGrade(const std::vector<fw::TnData>& datas);
  void GravarDatasDesconsiderar();
  void ExcluirDatasDesconsiderar(const fw::TnDelta& delta);
  void AdicionarSincronizacaoKiv();
  void SincronizarKiv();
  static void TratarRetornoSincronizacaoKiv(const std::string& retorno, bool sucesso,
                                            const std::vector<std::string>& mensagens);

  std::unique_ptr<TnValidacaoProgFerias> validacao_;
  TnSaldoProgFerias saldo_;
  TnResumoPeriodoAquis resumo_;
  int statusRecibo_ = kCodigoSemRecibo;
  // The form's grid of the dates to disregard (owned by grade_); null
  // without the form (web client) and once the form is gone.
  std::unique_ptr<fw::TnClientDataSet> grade_;
  fw::TnClientDataSet* FDiasDescon = nullptr;
  fw::TnLigacaoEvento ligPost_{}, ligEdit_{}, ligDelete_{};
  bool gradeLigada_ = false;
  std::vector<fw::TnData> FDatasDesconsiderar;
  bool FAtualizarDiasADesconsiderarSind = false;
  int FCodigoSind = 0;
  int FDiasDireitoTotal = 0;
  std::unique_ptr<ITnSincronizaKivFerias> FSincronizaKivFerias;
  bool FEhParaSincronizarKivFerias = false;
  bool formulario_ = true;
  int aplicando_ = 0;  // the module is writing fields: their changes do not cascade
  std::unique_ptr<fw::TnClientDataSet> cPeriodoAquis, cPeriodoAquis03, cTipoContrato, cConvencao;
};

}  // namespace corvane

namespace nRuvDMProgFerias_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMProgFerias_U
