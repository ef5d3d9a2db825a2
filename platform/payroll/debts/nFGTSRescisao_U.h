#pragma once
// The FGTS of a termination as a debt: whether the termination's FGTS is
// collected through FGTS Digital, and the debt its calculated FGTS makes
// (DEBITOFGTS with its contract share in DEBITOFGTSFUNC).
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"

namespace fw {
class TnAviso;
class TnDMConexao;
}  // namespace fw

namespace payroll {

// FGTS Digital (Lei 8.036/1990 art. 17-A, as Lei 14.438/2022 wrote it) took
// the collection of the FGTS over from 01/03/2024.
class iFGTSDigital {
 public:
  virtual ~iFGTSDigital() = default;
  // A termination on `dataRescisao` has its FGTS collected through FGTS
  // Digital: from the start date on.
  virtual bool RescisaoNoFGTSDigital(fw::TnData dataRescisao) const = 0;
  // The monthly deposit of the competence of `compet` is (the previous
  // month a termination pays, FGTSMESANT 2): competence 03/2024 on.
  virtual bool CompetenciaNoFGTSDigital(fw::TnData compet) const = 0;
  virtual fw::TnData DataInicio() const = 0;
};

class TnRuvUtilFGTSDigital : public iFGTSDigital {
 public:
  bool RescisaoNoFGTSDigital(fw::TnData dataRescisao) const override;
  bool CompetenciaNoFGTSDigital(fw::TnData compet) const override;
  fw::TnData DataInicio() const override;
};

// The refusals of the debt generation.
inline constexpr const char* kMsgDebitoFGTSRescisaoQuitado =
    "O débito de FGTS da rescisão já foi quitado e não pode ser gerado novamente.";
inline constexpr const char* kMsgRescisaoSemFGTS = "Rescisão sem FGTS a recolher: nenhum débito gerado.";
inline constexpr const char* kMsgRescisaoNaoEncontradaFGTS = "Rescisão não encontrada para gerar o débito de FGTS.";
// TIPOFGTS of a termination's debt.
inline constexpr int kTipoFGTSRescisaoNormal = 3, kTipoFGTSRescisaoComplementar = 4;

// One contract's share of an FGTS debt (a DEBITOFGTSFUNC row), keyed by
// company, contract, launch date, TIPOFGTS and SEQ.
struct TnParcelaDebitoFGTS {
  int empresa = 0, contrato = 0;
  fw::TnData data;
  int tipo = 0, seq = 0;
  int chaveDebito = 0;
  int perCalculo = 0;  // 0: none
  fw::TnDecimal valor;
  std::string origem;
};
// Whether the share's key was already paid (a credit took its debt).
bool ParcelaDebitoFGTSQuitada(fw::TnDMConexao& con, const TnParcelaDebitoFGTS& p);
// Writes the share with the context's user and the current time.
void InserirParcelaDebitoFGTS(fw::TnDMConexao& con, const TnParcelaDebitoFGTS& p);

// The FGTS debt of one termination (company, contract, sequence), of the
// competence `compet` (the termination month), due on the payment date:
// VALORMESANT + VALORMES + VALORINDEN + VALORMULTA of its RESCISAO row,
// TIPOFGTS 3 for a normal termination, 4 for a complementary one, SEQ the
// sequence. Executar replaces the termination's previous debt (none written
// when nothing is due) inside transaction 1, joining an open one; a debt
// already paid is refused (EnRegraFolha) and left as it is. A termination
// without FGTS due says so in `avisos`, when given.
class TnRuvGerarFGTSRescisao {
 public:
  TnRuvGerarFGTSRescisao(int empresa, int contrato, int sequencia, fw::TnData compet, fw::TnData dataPgto,
                         fw::TnAviso* avisos = nullptr);
  void Executar();
  // The amount the last Executar wrote (0: no debt).
  fw::TnDecimal ValorGerado() const { return valor_; }
  // CHAVEORIGEM of the termination's debt rows.
  static std::string ChaveOrigem(int empresa, int contrato, int sequencia);

 private:
  int empresa_, contrato_, sequencia_;
  fw::TnData compet_, dataPgto_;
  fw::TnAviso* avisos_;
  fw::TnDecimal valor_;
};

}  // namespace payroll
