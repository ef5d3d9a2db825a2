#pragma once
// The cost apportionment of an employment contract: from an initial
// competence on, what the worker costs is split in percentages among other
// companies of the employer (gUtilRateio), managerial cost centres
// (gRateioGerencial) and, for teachers, class types (gUtilCalcProf).
//
//   TnRuvDMFuncRateio           the masters (FUNCRATEIOMESTRE), one per
//                               contract and initial competence
//   TnRuvDMFuncRateioDet        their lines (FUNCRATEIO), the detail
//   TnRuvDMFuncRateioDetCompet  the same lines under the per-competence
//                               master (its right)
//   TnRuvDCFuncRateio           the masters' lookup twin
//
// The lines of a master (of one class type, when the line has one) add up
// to 100 at most. The total is checked as the person posts the line and
// again as it is written, in the save's transaction with the master's row
// locked first, so that two people saving lines of one master at once
// cannot together pass 100: the second waits for the first and sees its
// lines, or fails.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

inline constexpr const char* kClasseFuncRateio = "TnRuvDMFuncRateio";
inline constexpr const char* kClasseFuncRateioDet = "TnRuvDMFuncRateioDet";
inline constexpr const char* kClasseFuncRateioDetCompet = "TnRuvDMFuncRateioDetCompet";
inline constexpr const char* kClasseFuncRateioCompet = "TnRuvDMFuncRateioCompet";
inline constexpr const char* kCamposMestreRateio = "CodigoEmpresa;CodigoFuncContr;CompetInicial";

inline constexpr const char* kCaptionFuncRateio = "Rateios por Funcionário";
inline constexpr const char* kCaptionFuncRateioDet = "Percentuais de Rateios";

// The messages of the apportionment lines (the exceptions share the last
// four).
inline constexpr const char* kMsgOutraEmpresaInvalida = "Código da Outra Empresa Inválido!";
inline constexpr const char* kMsgCentroCustoObrigatorio = "Código Centro Custo inválido!";
inline constexpr const char* kMsgTipoOutraEmpresaInvalido =
    "Tipo Outra Empresa inválido para está rotina.\r\n"
    "Utilize a rotina Funcionário\\Históricos\\Locais-Filiais-Tomadores de Serviço  ou \r\n"
    "Utilitários\\Locação de Mão de Obra.";
// "Percentual não deve ultrapassar %0:s!" with "100".
inline constexpr const char* kMsgPercentualUltrapassa = "Percentual não deve ultrapassar 100!";
inline constexpr const char* kMsgCentroCustoNaoAnalitico =
    "Centro de Custo inválido!\n\rO centro de custo informado deve ser do tipo analítico!";
inline constexpr const char* kMsgCentroCustoDifereDoPadrao =
    "Centro de Custo informado difere do Padrão informado no cadastro da Outra Empresa. Revise!";
inline constexpr const char* kMsgPercentualNegativo =
    "O percentual de rateio não pode ser negativo. Revise os lançamentos!";
// A line whose master is not stored.
inline constexpr const char* kMsgMestreRateioInexistente =
    "Rateio do funcionário não cadastrado para esta Competência Inicial!";

// The total of the lines shown under them, on every face.
inline constexpr const char* kStatusTotalPercentual = "TotalPercentual";
inline constexpr const char* kCaptionTotalPercentual = "Total Percentual";
inline constexpr const char* kFormatoTotalPercentual = "###,###,##0.00";

// The other company's type the apportionment refuses ("Obra"), and the
// cost centre's type that is not analytic.
inline constexpr int kTipoOutEmpObra = 1;
inline constexpr int kTipoCentroCustoSintetico = 1;
inline constexpr int kPercentualMaximo = 100;

// A master of the apportionment: company, contract, initial competence.
struct TnChaveRateio {
  int codigoEmpresa = 0;
  int codigoFuncContr = 0;
  fw::TnData competInicial;
};

// The sum of the master's stored lines (of the class type, when given),
// leaving out the line `seqFora` (the one being written); 0 without lines.
fw::TnDecimal SomaPercentualRateio(fw::TnDMConexao& conexao, const TnChaveRateio& mestre,
                               std::optional<int> codigoProfTipoAula, std::optional<int> seqFora = std::nullopt);
// Locks the master's row in the connection's open transaction (waiting for
// whoever holds it), so that the lines read next cannot change until the
// transaction ends. False when the master is not stored.
bool TravarMestreRateio(fw::TnDMConexao& conexao, const TnChaveRateio& mestre);
// In the open transaction: locks the master and refuses (EnField on
// PERCENTUAL, kMsgPercentualUltrapassa) when its other stored lines plus
// `percentual` pass 100; a master not stored refuses the line (EnField on
// COMPETINICIAL, kMsgMestreRateioInexistente).
void ChecarTotalRateioTravado(fw::TnDMConexao& conexao, const TnChaveRateio& mestre,
                              std::optional<int> codigoProfTipoAula, std::optional<int> seqFora,
                              const fw::TnDecimal& percentual);

// The rules both kinds of lines share: the default cost centre of the other
// company, the negative percentage, the stamps and the total shown.
class TnRuvDMRateioLinhaBase : public fw::TnDMClientDataSetRescisao {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterDelete() override;
  void nClientDataSetAfterApplyUpdates() override;
  void nClientDataSetAfterOpen() override;
  void nClientDataSetAfterRefresh() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterPost() override;

  // The master's lines as the module holds them (saved or not).
  fw::TnDecimal TotalPercentualDoMestre() const;
  void AtualizarTotalPercentual();

 protected:
  // The fields that make a master of these lines.
  virtual std::string CamposDoMestre() const { return "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPETINICIAL"; }
  bool UtilRateio() const { return utilRateio_; }
  bool RateioGerencial() const { return rateioGerencial_; }
  bool UtilCalcProf() const { return utilCalcProf_; }
  void LerChaves();
  int Inteiro(const char* campo) const;
  void ChecarCentroCustoAnalitico();
  void ChecarCentroCustoPadrao();
  void Carimbar();

 private:
  bool utilRateio_ = false;
  bool rateioGerencial_ = false;
  bool utilCalcProf_ = false;
};

class TnRuvDMFuncRateio : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  void nClientDataSetNewRecord() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
};

class TnRuvDMFuncRateioDet : public TnRuvDMRateioLinhaBase {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 private:
  TnChaveRateio MestreDaLinha() const;
  std::optional<int> TipoAulaDaLinha() const;
  void ChecarOutraEmpresa();
  void ChecarCentroCusto();
  void ChecarTipoOutraEmpresa();
  void ChecarTotalPercentual();
};

class TnRuvDMFuncRateioDetCompet : public TnRuvDMFuncRateioDet {};

class TnRuvDCFuncRateio : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOFUNCCONTR"; }
};

}  // namespace corvane

namespace nRuvDMFuncRateio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncRateio_U
