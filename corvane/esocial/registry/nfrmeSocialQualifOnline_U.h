#pragma once
// The online cadastral qualification form: fills the government's page with
// up to ten persons per step, shows the page's picture code to the person,
// who types it, sends it and records each person's result. The page is
// reached through a page driver (platform/payroll nQualificacaoOnline_U.h);
// without one the run ends at its first navigation, as without a connection.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/payroll/rules/nQualificacaoOnline_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

// One person to qualify, as the qualification screen hands it over.
struct TnPessoaQualif {
  int codigoTipoContrato = 1;  // 1 a person of the person registry, 2 a third party
  int codigoPessoa = 0;
  std::string nome;
  std::optional<fw::TnData> dataNasc;
  std::string cpf;
  std::string pis;
};

inline constexpr const char* kMsgSemPessoasQualif =
    "Não foi localizado os dados referente ao empregado para efetuar a Qualificação!";
inline constexpr const char* kMsgSemConexao = "Sem conexão com a Internet!";
inline constexpr const char* kMsgSitesComErro = "Erro ao carregar o site pricipal e o secundário do eSocial!";
inline constexpr const char* kMsgDigiteCodigo = "Por favor, digite os caracteres da imagem neste campo!";
inline constexpr const char* kMsgQualificacaoConcluida = "Processo concluído";

// The picture code typed by the person for the picture (PNG); nullopt when
// the person pressed Cancel.
using TnPedirCodigoFigura = std::function<std::optional<std::string>(const std::string& imagemPng)>;

class TfrmeSocialQualifOnline {
 public:
  TfrmeSocialQualifOnline(fw::TnDMConexao& conexao, payroll::ITnPaginaWeb* pagina, TnPedirCodigoFigura pedirCodigo,
                          std::string endereco, std::string enderecoSecundario = {});

  // Every step in turn: true when the run ended, false when cancelled.
  // The page's fatal answers (no connection, both sites missing, an expired
  // session) are raised.
  bool Executar(const std::vector<TnPessoaQualif>& pessoas);

  // What the form showed, in order, and its step label.
  const std::vector<std::string>& Mensagens() const { return mensagens_; }
  std::vector<std::string> Etapas() const { return etapas_; }

 private:
  void Mostrar(const std::string& texto) { mensagens_.push_back(texto); }
  bool IniciarEtapa();
  void Navegar(const std::string& endereco);
  bool Clicar(const char* id);
  void ChecarSessao();
  void PreencherPessoas();
  bool EnviarDados();
  bool PedirEValidarCodigo();
  void RecarregarFigura();
  void GravarResultados();
  bool ConfirmarCancelamento();

  fw::TnDMConexao& conexao_;
  payroll::ITnPaginaWeb* pagina_;
  TnPedirCodigoFigura pedirCodigo_;
  std::string endereco_, enderecoSecundario_;
  const std::vector<TnPessoaQualif>* pessoas_ = nullptr;
  std::vector<std::string> mensagens_, etapas_;
  payroll::TnRuvConvHtmlToXmleSocialQualif conv_;
  int totalEtapas_ = 0, etapa_ = 0, enviados_ = 0, inicioEtapa_ = 0, erro404_ = 0;
  bool erro_ = false;
};

}  // namespace corvane
