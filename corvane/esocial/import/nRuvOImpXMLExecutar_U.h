#pragma once
// The importer of a company's eSocial event files. It owns the run: today's
// date and the company's next sequence of that date name the run's log, which
// is written on a connection of its own, so that a run that fails still
// leaves its log. Each file is one piece of the work: a file that does not
// parse, does not validate against its layout, is of a layout the reference
// folder does not hold or belongs to another employer is not imported; its
// message goes to the list and the log, and the file into the run's error
// archive. What the other files give is written in the caller's transaction.
//
//   TnRuvOImpXMLExecutar::New()->SetCodigoEmpresa(1)->SetOrigem(1)->SetDiretorio(pasta)
//       ->SetDataIni({})->SetDataFim({})->SetCPF("")->SetAvisos(avisos)->Executar();
#include <filesystem>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnAviso;
class TnDMConexao;
}  // namespace fw

namespace corvane {

inline constexpr int kOrigemCentralDownload = 0;
inline constexpr int kOrigemArquivosLocal = 1;

class iOImpXMLExecutar {
 public:
  virtual ~iOImpXMLExecutar() = default;
  virtual iOImpXMLExecutar* SetCodigoEmpresa(int codigo) = 0;
  virtual iOImpXMLExecutar* SetOrigem(int origem) = 0;
  virtual iOImpXMLExecutar* SetDiretorio(std::string diretorio) = 0;
  // The admissions' dates; a zero date is no limit.
  virtual iOImpXMLExecutar* SetDataIni(fw::TnData data) = 0;
  virtual iOImpXMLExecutar* SetDataFim(fw::TnData data) = 0;
  // As typed ("123.456.789-09" or digits); empty: every worker.
  virtual iOImpXMLExecutar* SetCPF(std::string cpf) = 0;
  virtual iOImpXMLExecutar* SetAvisos(fw::TnAviso& avisos) = 0;
  // The import; raises when the run cannot start (no company, no folder).
  virtual void Executar() = 0;
};

// One file read by a run: its name as the log shows it and its bytes.
struct TnArquivoImportacao {
  std::string nome;
  std::string conteudo;
};

class TnRuvOImpXMLExecutar : public iOImpXMLExecutar {
 public:
  // The importer on the current context's connection.
  static std::unique_ptr<iOImpXMLExecutar> New();
  explicit TnRuvOImpXMLExecutar(fw::TnDMConexao& conexao);

  iOImpXMLExecutar* SetCodigoEmpresa(int codigo) override;
  iOImpXMLExecutar* SetOrigem(int origem) override;
  iOImpXMLExecutar* SetDiretorio(std::string diretorio) override;
  iOImpXMLExecutar* SetDataIni(fw::TnData data) override;
  iOImpXMLExecutar* SetDataFim(fw::TnData data) override;
  iOImpXMLExecutar* SetCPF(std::string cpf) override;
  iOImpXMLExecutar* SetAvisos(fw::TnAviso& avisos) override;
  void Executar() override;

 private:
  struct TnRun;
  // One event of a file, validated.
  struct TnEventoLido {
    std::string codigo;
    std::string xml;
    std::string nrRecibo;
  };
  void Importar(std::string inscricao);
  std::vector<TnArquivoImportacao> LerFontes(TnRun& run);
  std::vector<TnArquivoImportacao> ArquivosDaPasta();
  std::vector<TnArquivoImportacao> ArquivosCentralDownload();
  void MarcarCentralDownloadImportada();
  std::vector<TnEventoLido> LerEventos(TnRun& run, const TnArquivoImportacao& arquivo, std::string& codigo);
  TnEventoLido LerEvento(TnRun& run, const std::string& xml, std::string nrRecibo, std::string& codigo);
  void ImportarArquivos(TnRun& run, std::vector<TnArquivoImportacao> arquivos);
  void Falhou(TnRun& run, const TnArquivoImportacao& arquivo, const std::string& evento, const std::string& mensagem);
  void Encerrar(TnRun& run);

  fw::TnDMConexao& conexao_;
  int codigoEmpresa_ = 0;
  int origem_ = kOrigemCentralDownload;
  std::string diretorio_;
  fw::TnData dataIni_;
  fw::TnData dataFim_;
  std::string cpf_;
  fw::TnAviso* avisos_ = nullptr;
  std::vector<std::int64_t> consultasCentral_;
};

// The folder where the central download keeps what it fetched for a query:
// the download answers (*.xml) and archives of them (*.zip), under the
// installation's folder of downloads (the host setting TAVIREL_CENTRAL_DOWNLOAD,
// else the system's temporary folder + "TavirelCentralDownloadXML"), then
// "Perso_<customer code>/Empresa_<company>/<query code>". The scheduled
// runner and every user of the installation see the same folder.
std::filesystem::path PastaArquivosCentralDownload(int codigoEmpresa, std::int64_t codigoConsulta);

}  // namespace corvane
