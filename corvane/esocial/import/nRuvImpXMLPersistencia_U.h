#pragma once
// Imported admissions become payroll workers. A run checks the company's
// configuration (a dialog whose button opens the screen that completes it,
// then a silent stop, or "Operação Abortada" when the host serves HTTP),
// makes sure the default rows exist, and writes every ready admission of the
// work rows in one transaction: the person once per CPF, one contract per
// registration with its first histories, dependants, job title, place,
// schedule, salaries, work card, additionals and union, and the admission's
// status 4. A code that another user took meanwhile makes the whole write
// run again with fresh codes, up to ten times.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "nRuvIImpXMLPersistencia_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TBlockCommand;
class TnDMConexao;
}  // namespace fw

namespace corvane {

inline constexpr const char* kTituloConfiguracoesPendentesImpXML = "Existem Configurações Pendentes";
inline constexpr const char* kMsgEmpresaPendenteImpXML =
    "Parece que o cadastro da sua empresa está pendente. Para seguir na rotina da Área de Importação do XML acesse "
    "a rotina do Cadastro da Empresa e finalize o cadastro.";
inline constexpr const char* kMsgCadastroPendenteImpXML = "\r\n\r\nCadastro: ";
inline constexpr const char* kMsgFilialPendenteImpXML =
    "Parece que o cadastro da sua filial %s está pendente. Para seguir na rotina da Área de Importação do XML acesse "
    "a rotina do Cadastro da Filial e finalize o mesmo.";
inline constexpr const char* kTituloCertificadoPendenteImpXML = "Certificado Digital Pendente";
inline constexpr const char* kMsgCertificadoPendenteImpXML =
    "Parece que o seu Certificado Digital não está cadastrado ou está vencido. Para acessar a Área de Importação do "
    "XML é necessário cadastrar/atualizar o Certificado Digital.";
inline constexpr const char* kTituloTipoContratoImpXML = "Tipo de Contrato não localizado";
inline constexpr const char* kMsgTipoContratoImpXML =
    "Para continuar o processo de Gravação da Admissão, é necessário realizar o cadastro do Tipo de Contrato "
    "referente à categoria eSocial: %s";
inline constexpr const char* kLegendaCadastrarImpXML = "Cadastrar";
inline constexpr const char* kMsgOperacaoAbortadaImpXML = "Operação Abortada";
// The write runs again this many times when a code it took is taken.
inline constexpr int kTentativasGravacaoImpXML = 10;

class TnRuvImpXMLPersistencia : public iImpXMLPersistencia {
 public:
  static std::shared_ptr<iImpXMLPersistencia> New();
  TnRuvImpXMLPersistencia();

  iImpXMLPersistencia& SetarDataSet(fw::TnClientDataSet& impXML) override;
  iImpXMLPersistencia& EhPersistenciaUnica() override;
  void PersistirAdmissao() override;

  // Called once the codes of an attempt are taken, before its statements
  // run (the attempt from 1): where another writer's row can be seen.
  static void AoTomarCodigos(std::function<void(int tentativa)> f);

  // One imported row by column.
  using TnLinha = std::map<std::string, fw::TnValor, std::less<>>;

 private:
  void Checar(fw::TnDMConexao& conexao);
  [[noreturn]] void Parar(fw::TnDMConexao& conexao, const std::string& titulo, const std::string& texto,
                          const char* classe);
  void Carregar(fw::TnDMConexao& conexao);
  bool Gravar(fw::TnDMConexao& conexao, int tentativa);
  void GravarAdmissao(fw::TnDMConexao& conexao, const std::string& cpf, fw::TnData dataAdm,
                      const fw::TnValor& tipoContrato);
  int GravarPessoa(fw::TnDMConexao& conexao, const std::string& cpf, const TnLinha& adm);
  void GravarContrato(fw::TnDMConexao& conexao, int pessoa, const TnLinha& adm, const fw::TnValor& tipoContrato);
  void GravarDependentes(const TnLinha& adm, int contrato);
  void GravarCargo(fw::TnDMConexao& conexao, const TnLinha& adm, int contrato);
  void GravarEscala(fw::TnDMConexao& conexao, const TnLinha& adm, int contrato);
  void GravarSalarios(const TnLinha& adm, int contrato);
  void GravarSindicato(fw::TnDMConexao& conexao, const TnLinha& adm, int contrato);
  // A row of the contract: its keys, and with them the audit columns of an
  // imported row.
  TnLinha DoContrato(int contrato, TnLinha linha) const;
  TnLinha Auditado(int contrato, TnLinha linha) const;
  // The insert of one row of the run, its values in the columns' types.
  void Inserir(const char* tabela, const TnLinha& valores);

  fw::TnClientDataSet* FCDSImpXML = nullptr;
  std::vector<TnLinha> FCDSGeral;
  std::multimap<std::string, TnLinha> FCDSDependentes;  // by ID
  std::map<std::string, TnLinha> FCDSRelacCargos;       // by ID
  std::map<std::string, TnLinha> FCDSRelacEscala;       // by ID
  std::multimap<std::string, TnLinha> FCDSSalario;      // by ID
  std::map<std::string, int> FCDSFuncPessoa;            // CPF digits: person code
  std::unique_ptr<fw::TBlockCommand> FBlocoComando;
  int FEmpresa = 0;
  int FSeqPessoa = 0;
  int FSeqContrato = 0;
  bool FPersistido = false;
  int FCodigoOutraEmp = 0;
  bool FEhPersistenciaUnica = false;
  std::string FCPFUnico;  // digits
  fw::TnDataHora FAgora;
  int FUsuario = 0;
};

}  // namespace corvane
