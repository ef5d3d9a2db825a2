#pragma once
// The complementary terminations of a raise's effectuation: each worker of
// the selection dismissed from the first day of the raise's first
// competence to the end of the month of its salary change, whose raise
// salary row starts after the dismissal and takes effect by the dismissal
// plus the notice days, gets (again, replacing an earlier run's) a
// complementary termination of the raise (TIPORESCISAO 5, the next
// sequence, paid on the effectuation's date); a worker with a typed
// movement row and a termination of another type than the normal one is
// left alone. Its movement receives the worker's fixed and variable entries
// it lacks, the engine calculates it (the salary-derived items on the
// raised salary, less what the earlier sequences paid), the contract keeps
// its latest payment date (FUNCCONTRATO.DATAPGTORESCCOMPL), and its items
// (but the IRRF, alimony, deduction and 13th-salary bases of the fifteen
// structure codes, and the system's items but 5041 and 5043) replace the
// worker's items and apportionment in the raise's differences period of the
// termination month.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "nSelecaoDissidio_U.h"

namespace fw {
class TnNoMensagem;
}  // namespace fw

namespace report {
class TnDMPowerParam;
}  // namespace report

namespace corvane {

inline constexpr const char* kSQLInsRescisaoDissidio = "InsRescisaoDissidio";
inline constexpr const char* kMsgExcluindoRescisoesEfetivacao = "Excluindo Rescisão Complementares";
inline constexpr const char* kMsgCriandoRescisoes = "Criando Rescisão Complementares";
inline constexpr const char* kMsgNaoGravouRescisoesEventos =
    "Não foi possível gravar os registros de rescisão nos eventos variáveis!";

// The named statement that creates them (%CONDICAO% the termination
// condition on RESCISAO C; :pInsTipo, :pInsDissidio, :pInsPgto, :pInsOrigem).
extern const char* const kTextoInsRescisaoDissidio;

struct TnRescisaoEfetivacao {
  int empresa = 0, contrato = 0, complementar = 0;
  fw::TnData dataResc;
};

class TnRescisoesDissidio {
 public:
  TnRescisoesDissidio(report::TnDMPowerParam& processo, const TnSelecaoDissidio& selecao, fw::TnData competIni,
                      fw::TnData dataAlteracaoSal, fw::TnData dataPgto)
      : processo_(processo), selecao_(selecao), competIni_(competIni), alteracao_(dataAlteracaoSal),
        pagamento_(dataPgto) {}

  // Replaces, creates, fills and calculates the companies' complementary
  // terminations of the raise, then records their payment date on the contracts.
  void ProcessarRescisoes(const std::vector<int>& empresas);
  // The raise's terminations of the selection (types other than 1).
  const std::vector<TnRescisaoEfetivacao>& Rescisoes() const { return FCurRescisao; }
  // Their items into the differences periods of their months; throws
  // kMsgNaoGravouRescisoesEventos with the reason.
  void TransferirEventosRescisao();

 private:
  // The termination condition on RESCISAO C for the company.
  std::string CondicaoRescisao(int empresa, fw::TnParametros& p) const;
  void GerarRescisoesComplementares(const std::vector<int>& empresas);
  void CarregarRescisoes();
  void ImportarMovimentoRescisao();
  void CalcularRescisoes();
  void AtualizarDataPgtoRescCompl();

  report::TnDMPowerParam& processo_;
  const TnSelecaoDissidio& selecao_;
  fw::TnData competIni_, alteracao_, pagamento_;
  std::vector<TnRescisaoEfetivacao> FCurRescisao;
  // (company, period, contract, item) -> last apportionment sequence written
  std::map<std::tuple<int, int, int, int>, int> FDicSequenciaRateio;
};

}  // namespace corvane
