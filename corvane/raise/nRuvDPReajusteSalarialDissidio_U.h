#pragma once
// The salary readjustment of a collective agreement
// (TnRuvDPReajusteSalarialDissidio): "Executar" builds, writing nothing, the
// grid "Resultados" of one row per contract (per contract and class type for
// a teacher) with the salary, advance and complement in force at the change
// date, the percentage the worker's admission month takes and the new
// amounts; the person may still change the date of effect and the new
// amounts. "Gravar" writes, in one transaction, one salary-history row
// (FUNCSALARIO) per contract and one teacher-salary row (FUNCSALARIOPROF)
// per class type, and lists what it did; "Cancelar" empties the grid.
//
// The command line: `tavirel run TnRuvDPReajusteSalarialDissidio --param
// pDataAlteracao=01/05/2025 --param pCodigoMotivo=3 --param
// pPercentualGeral=6 --param pConsiderarNormativo=3 --tool Gravar`.
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "nRegrasReajusteDissidio_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace fw {
class TnFraProgresso;
}  // namespace fw

namespace corvane {

inline constexpr const char* kClasseReajusteSalarialDissidio = "TnRuvDPReajusteSalarialDissidio";
inline constexpr const char* kGradeResultadoDissidio = "Resultados";
inline constexpr const char* kFerramentaGravarDissidio = "Gravar";
inline constexpr const char* kFerramentaCancelarDissidio = "Cancelar";

inline constexpr const char* kMsgNenhumFuncionarioProcessado = "Nenhum funcionário processado.";
inline constexpr const char* kMsgMotivoReajuste = "O Motivo para Reajuste do Funcionário ";
inline constexpr const char* kMsgMotivoSemDataEfeito = " não é permitido para utilização com Data Efeito";
inline constexpr const char* kMsgMotivoComDataEfeito = " é Obrigatório a utilização com Data Efeito";

// The statements of the readjustment, kept by name.
inline constexpr const char* kSQLFuncSalario16 = "FuncSalario16";
inline constexpr const char* kSQLNormativoDissidio = "SindNormativoDissidio01";
inline constexpr const char* kSQLFuncionariosDissidio = "FuncContratoDissidio01";
inline constexpr const char* kSQLFuncSalarioIns = "FuncSalarioIns";
inline constexpr const char* kSQLFuncSalarioProfIns = "FuncSalarioProfIns";

class TnRuvDPReajusteSalarialDissidio : public report::TnDMPowerParamcxGrid {
 public:
  void CriarParametros() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void Executar() override;
  void npqPowerParamParamChange(report::TnpqParamItem& item, const fw::TnValor& anterior) override;

  // The tool buttons.
  void Gravar();
  void Cancelar();

  // Whether the motive of the panel asks a date of effect (the salary
  // history's rule over its change type).
  bool MotivoExigeDataEfeito() const;

  fw::TnClientDataSet& Resultado() { return Tab(kGradeResultadoDissidio); }

 private:
  struct TnSalarioVigente {
    fw::TnData dataInicial;
    int tipoSalario = 0;
    fw::TnDecimal valorSal, complSal, antecSal, valorAula;
  };
  struct TnNormativo {
    fw::TnDecimal valor;
    bool segueEscala = false;
  };
  using TnChaveSalario = std::tuple<int, int, int>;   // company, contract, class type (0: none)
  using TnChaveNormativo = std::tuple<int, int, int>;  // company, contract, union

  std::string PegarFiltroSQL(fw::TnParametros& parametros) const;
  std::string FiltroEmpresaContrato(fw::TnParametros& parametros) const;
  void CarregarCursores();
  void ProcessarFuncionario(int empresa, const std::string& nomeEmpresa, fw::TnFraProgresso& progresso);
  void AdicionarLinha(const fw::TnClientDataSet& w, const std::string& nomeEmpresa, const TnSalarioVigente& salario,
                      const std::optional<fw::TnDecimal>& normativo);
  fw::TnDecimal PegarPercentual(fw::TnData admissao) const;
  bool TipoAulaAberto(int empresa, int contrato, int tipoAula) const;
  void GravarLinha(fw::TnParametros& p, const fw::TnClientDataSet& g, int& ultimaEmpresa, int& ultimoContrato,
                   const fw::TnClientDataSet& sequencias);
  void AjustarColunasProfessor(bool mostrar);

  // The panel, as read by ValidarDado.
  std::string FCodigoEmpresa, FCodigoEstab, FCodigoFuncContr, FClassifOrgan, FCodigoSind, FCodigoTipoContr,
      FCodigoProfTipoAula, FDescrSal;
  fw::TnData FDataAlteracao, FDataDissidio, FDataEfeito;
  int FCodigoMotivo = 0;
  TnOpcoesReajusteDissidio FOpcoes;
  int FIntegrar = 2;
  fw::TnDecimal FPercentualGeral;
  int FDiaCalcPerc = 14;
  std::vector<TnPercentualDissidio> FcurPercDissidio;

  // The preview's cursors, while it runs.
  std::unique_ptr<fw::TnClientDataSet> FcurFunc;
  std::map<TnChaveSalario, TnSalarioVigente> FcurFuncSal;
  std::map<TnChaveNormativo, TnNormativo> FCurNormativo;
  std::map<int, std::int64_t> FcurEscala;  // schedule -> monthly minutes
  std::map<TnChaveSalario, bool> FCurFuncContratoProf;
};

}  // namespace corvane

namespace nRuvDPReajusteSalarialDissidio_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPReajusteSalarialDissidio_U
