#pragma once
// The fixed entries of the company's workers (EVENTOFIXO): a pay item with
// its reference or value that every calculation of the contract takes from
// COMPETINICIAL on, up to COMPETFINAL (empty: open-ended). One grid of every
// entry of the selected company.
//
// Typing: the pay item decides which of the reference and the value is open
// (TnRuvOEventosFixoVariavel); items from 5000 up are the system's and are
// refused outside an import; the beneficiary is open only for the items
// that take one.
//
// Saving checks, in this order (the first failure ends the save):
//   the inactive field of the reference and the value is stored as 0;
//   a new entry equal to a stored one of the contract (same item, and the
//   same cost centre, other company and class type where the new one names
//   them) asks whether to include it ("Não": "Inclusão cancelada!");
//   then, outside an import: a zero value of an apportioned procedure; the
//   judicial-pension beneficiary; the analytic cost centre; both or neither
//   of cost centre and other company; the other company's type; credit and
//   vacation structures; the teacher's class type; the overtime limit; the
//   item's status in the company; then the other company's default cost
//   centre and the private-pension rules (TnRuvUtilPrevidenciaComplementar),
//   whose competences the save adjusts in the same transaction.
// Every insert, change and delete also checks that the user may act on the
// company and the active period.
#include <string>

#include "nRuvOEventosFixoVariavel_U.h"
#include "platform/framework/modules/nCoresGrade_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

using namespace fw;

inline constexpr const char* kRelatorioEventoFixo = "nruvRREventoFixo";
inline constexpr int kPrimeiroEventoInterno = 5000;
inline constexpr const char* kMsgEventoInterno =
    "Os Eventos acima de %d não podem ser incluídos! São internos do Sistema.";
inline constexpr const char* kPerguntaLancamentoIgual =
    "Lançamento igual a um lançamento já gravado! Confirmar a inclusão deste lançamento?";
inline constexpr const char* kMsgInclusaoCancelada = "Inclusão cancelada!";
inline constexpr const char* kMsgRateadoValorZero =
    "Este procedimento não permite lançamento rateado com valor zero.\r\nInforme valor ou não informe Outra "
    "Empresa / Centro Custo e então informe o evento em Cálculo / Rateio / Exceção";
inline constexpr const char* kMsgCentroCustoAnalitico =
    "Centro de Custo inválido!\n\rO centro de custo informado deve ser do tipo analítico!";
inline constexpr const char* kMsgCentroCustoEOutraEmpresa =
    "Deve-se preencher Centro de Custo e Outra Empresa ou nenhum deles";
inline constexpr const char* kMsgTipoOutraEmpresa =
    "Tipo Outra Empresa inválido para está rotina.\r\nUtilize a rotina Funcionário\\Históricos\\Locais-Filiais-"
    "Tomadores de Serviço  ou \r\nUtilitários\\Locação de Mão de Obra.";
inline constexpr const char* kMsgTipoAulaObrigatorio = "Tipo Aula deve ser preenchido";
inline constexpr const char* kMsgSemContratoTipoAula =
    "Funcionário não possui Contrato configurado para este Tipo de Aula";
inline constexpr const char* kMsgContratoBaixadoEstruturas =
    "Para tipo de aula onde o contrato estiver baixado manualmente é permitido informar apenas as seguintes "
    "estruturas:\r\n02 - Afastamento\r\n03 - Férias\r\n04 - 13º Salário\r\n05 - Rescisões\r\n06 - Resilição";
inline constexpr const char* kMsgEmprestimoCredito =
    "Não é permitido lançamentos de Empréstimo Crédito do Trabalhador, \r\n utilize a rotina específica.";
inline constexpr const char* kMsgEventoFerias =
    "Eventos de férias não podem ser lançados nos Eventos Fixos. Efetue o lançamento diretamente no Movimento de "
    "Férias.";
inline constexpr const char* kMsgCentroCustoPadrao =
    "Centro de Custo informado difere do Padrão informado no cadastro da Outra Empresa. Revise!";

// "Os Eventos acima de 5000 ..."
std::string MensagemEventoInterno();

// Rows of a dismissed worker's contract show in red.
class TnRuvDMEventoFixo : public TnDMClientDataSetRescisao, public ITnCoresGrade, public ITnModuloEventoFixo {
 public:
  std::string CorDaLinha(int linha) const override;
  std::string PegarVerificaSelecao() const override;
  std::optional<std::string> CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, TnParametros& parametros) override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarCampo(TnField* campo) override;
  void ConfigurarAutoValor(TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const TnField& campo, std::string& filtro) override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderAfterUpdateRecord(TnDelta& delta, TnUpdateKind kind) override;
  void nClientDataSetChange(TnField& campo) override;
  void nClientDataSetDefIntExit(TnField& campo) override;

  // What the web client asks of a pay item: its mask, reference kind and
  // procedure ({"Maskara", "REFEREVENTO", "CODIGOPROCED"}), as JSON.
  static std::string PegarConfigCodigoEvento(int codigoFuncContrato, int codigoEvento);

 private:
  int Inteiro(std::string_view campo) const;
  int CodigoProced() const;
  std::string CodigoEstrutura() const;
  // The cost centre, other company and class type show where the company
  // apportions by them or calculates teachers.
  void MostrarColunasDoRateio(const TnField* campo);
  void ConfigurarEntradaDoEvento(bool decidir);
  void ProporRateio();
  void ChecarRubricaESocial();
  void ZerarCampoInativo();
  void ChecarEventoInterno();
  void ChecarAcaoUsuario() const;
  void ChecarDuplicidade();
  void ChecarRateadoValorZero();
  void ChecarPensao();
  void ChecarCentroCusto();
  void ChecarOutraEmpresa();
  void ChecarProfessor();
  void ChecarEstrutura();
  void ArredondarReferencia();
  void ChecarHoraExtra();
  void ChecarLimiteInclusao();
  void ChecarEventoInativo();
  void ChecarCentroCustoPadrao();
  void ChecarPrevidencia();

  bool utilRateio_ = false;
  bool rateioGerencial_ = false;
  bool utilCalcProf_ = false;
  bool horaNormalCritRat_ = false;
};

// Read only, the contract's name and the pay item's description beside.
class TnRuvDCEventoFixo : public TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override;
  std::optional<std::string> CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias) override;
  void PrepararSQL(std::string& sql, TnParametros& parametros) override;
  void ConfigurarCampo(TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMEventoFixo_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMEventoFixo_U
