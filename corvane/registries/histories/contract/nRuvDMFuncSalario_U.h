#pragma once
// The salary history of a contract (FUNCSALARIO): dated rows with the salary
// kind and value, the salary structure and table they came from, complement,
// advance, the INSS booklet salary, the motive and, for collective-agreement
// differences, the effect date. Rows of one start date are told apart by
// SEQ; a new row without one takes the next free number of its date.
#include <memory>
#include <optional>
#include <string>

#include "nRuvDMCDSDataInicial_U.h"

namespace corvane {

inline constexpr const char* kSQLFuncSalario06 = "FuncSalario06";
// The salary type (first column) of the row in force on a day: parameters
// company, contract and the day (CODIGOEMPRESA, CODIGOFUNCCONTR, DATA).
inline constexpr const char* kSQLFuncSalario07 = "FuncSalario07";
inline constexpr const char* kSQLFuncPerCalculo05 = "FuncPerCalculo05";

inline constexpr const char* kMsgEstruturaSalarialInvalida = "Código da Estrutura Salarial Inválido!";
inline constexpr const char* kMsgTabelaSalarialNula = "Código da Tabela Salarial não pode ser nulo!";
inline constexpr const char* kMsgTabelaSalarialAnalitica = "Tipo da Tabela Salarial deverá ser Analítica!";
inline constexpr const char* kMsgSalarioComissao =
    "Para Tipo Salário Comissão,\nO valor do Salário informado deve ser igual a 0,00!";
inline constexpr const char* kMsgHistoricoDataSuperior =
    "Funcionário possui um histórico com data superior a informada.\nConfirma inclusão?";
inline constexpr const char* kMsgDataEfeitoMaior = "A Data de efeito não pode ser maior que a data de alteração.";
inline constexpr const char* kMsgDataEfeitoMenor = "A Data de efeito não pode ser menor que a data de admissão.";
inline constexpr const char* kMsgDataEfeitoNula = "A Data de efeito não pode ser nula.";
inline constexpr const char* kMsgIntermitenteHorario =
    "Atenção: Alguns validadores do MTE só aceitam Tipo de Salário Horário para Contrato Intermitente!\n"
    "Deseja continuar";
inline constexpr const char* kMsgSemAcordoMesmaData =
    "Não encontrado Registro de Históricos Acordos Redução/Suspensão com a mesma data de alteração.\n"
    "Verifique se existe registro para este funcionário.\n"
    "Menu: Funcionários\\Históricos\\Acordo Temporário - Redução/Suspensão (B.E.M)";
inline constexpr const char* kMsgSemAcordoDataEfeito =
    "Não encontrado Registro de Históricos Acordos Redução/Suspensão, compreendendo a data Efeito.\n"
    "Verifique se existe registro para este funcionário neste período.\n"
    "Menu: Funcionários\\Históricos\\Acordo Temporário - Redução/Suspensão (B.E.M)";
inline constexpr const char* kMsgImportarSalarioProf =
    "Deseja importar dados referente aos históricos salariais anteriores a este?\nConfirma Inclusão?";
inline constexpr const char* kClasseAjusteDissidio = "TnRuvDPAjustarCodigoDissidioFuncSalario";
inline constexpr const char* kMsgAjusteDissidioIndisponivel =
    "O ajuste do código de dissídio no histórico de salário ainda não está disponível.";
inline constexpr const char* kMsgAjusteDissidioSemDireito =
    "Usuário sem direito de acesso ao ajuste do código de dissídio no histórico de salário.";
// Whether a motive of this change type (MOTIVO.TIPOALTERACAO) asks a date
// of effect on the salary rows written with it (1 to 4, 7 to 10); the
// other types forbid one. Every writer of salary rows keeps to it.
bool TipoAlteracaoExigeDataEfeito(int tipo);
// "O salário informado é menor que o último salário do funcionário (3.000,00).\nConfirma valor?"
std::string MensagemSalarioMenor(const fw::TnDecimal& ultimo);

class TnRuvDMFuncSalario : public TnRuvDMCDSDataInicial {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterEdit() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterCancel() override;
  void nClientDataSetAfterApplyUpdates() override;
  void nClientDataSetBeforeDelete() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;

  void DataModuleCreate() override;
  void AtualizarAcoesModulo() override;
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;

  // The web form's switch: {"gCodigoEstrutSal": n}, 0 when not set.
  std::string PegarJsonConfigExtra() const;

 private:
  void AbrirAjusteDissidio();
  void ProporDoSalarioAtual(const fw::TnField& campo);
  void ProporEstruturaSalarial();
  void ProporSequencia();
  void ConfirmarDataSuperiorOuSalarioMenor();
  void ChecarEstruturaETabela(bool estruturaDefinida);
  void ChecarComissao();
  void CadeiaSalarial();
  void CalcularPercentualAumento();
  void ConfirmarIntermitente();
  void ChecarAcordoReducaoSuspensao();
  void ChecarDataEfeito();
  void AplicarTabelaSalarial();
  void ConfigurarAutoFormato();
  int TipoAlteracaoMotivo() const;
  void PerguntarImportacaoProf();

  // The salary row whose class values the person chose to copy from the
  // earlier rows: copied when the row is written, inside the save.
  struct TnImportacaoProf {
    int empresa, contrato, seq;
    fw::TnData data;
  };
  std::optional<TnImportacaoProf> importarProf_;
};

// The salary history as a tab of the contract retification.
// Published for the web client: the contract is a teacher's on the date
// (the company uses the teacher calculation, the contract is calculated as
// a teacher's and a teacher contract runs on it). Only for the company the
// user selected.
bool BuscarProfCloudAjax(int codigoEmpresa, int codigoFuncContr, fw::TnData data);

class TnRuvDMFuncSalarioDetalhe : public TnRuvDMFuncSalario {};

// The lookup twin, with the worker's name.
class TnRuvDCFuncSalario : public TnRuvDCCDSDataInicial {
 public:
  void nClientDataSetBeforeDelete() override;
};

}  // namespace corvane

namespace nRuvDMFuncSalario_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncSalario_U
