#!/usr/bin/env python3
"""Writes the sample event files of the demo company (employer root 12345678),
one event per file, each signed with a test certificate made on the spot
(xmlsec1, openssl), and ../nAmostrasImpXML_U.cpp, which embeds them in the
build for the demo database's import run. Run from this folder; every file
must then validate against its S-1.3 layout (xmllint --schema)."""
import os
import subprocess
import tempfile

NS = "http://www.esocial.gov.br/schema/evt/{}/v_S_01_03_00"
EMPREGADOR = "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>{}</nrInsc></ideEmpregador>"
ASSINATURA = (
    '<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo>'
    '<CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/>'
    '<SignatureMethod Algorithm="http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"/>'
    '<Reference URI="#{id}"><Transforms>'
    '<Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/>'
    '<Transform Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/></Transforms>'
    '<DigestMethod Algorithm="http://www.w3.org/2001/04/xmlenc#sha256"/><DigestValue/></Reference>'
    '</SignedInfo><SignatureValue/><KeyInfo><X509Data/></KeyInfo></Signature>')


def id_evento(seq):
    return "ID1123456780000002025010110000%06d" % seq


def evento(elemento, seq, corpo, empregador="12345678", ide="<indRetif>1</indRetif>"):
    ident = id_evento(seq)
    ide_evento = "<ideEvento>{}<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>".format(ide)
    return ident, ('<?xml version="1.0" encoding="UTF-8"?>\n<eSocial xmlns="{ns}"><{e} Id="{id}">{ide}{emp}{corpo}'
                   '</{e}>{sig}</eSocial>\n').format(ns=NS.format(elemento), e=elemento, id=ident, ide=ide_evento,
                                                    emp=EMPREGADOR.format(empregador), corpo=corpo,
                                                    sig=ASSINATURA.format(id=ident))


def admissao(cpf, nome, data, matricula, extra_trab=""):
    return ("<trabalhador><cpfTrab>{cpf}</cpfTrab><nmTrab>{nome}</nmTrab><sexo>M</sexo><racaCor>1</racaCor>"
            "<estCiv>1</estCiv><grauInstr>07</grauInstr><nascimento><dtNascto>1990-05-10</dtNascto>"
            "<paisNascto>105</paisNascto><paisNac>105</paisNac></nascimento>{extra}</trabalhador>"
            "<vinculo><matricula>{mat}</matricula><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev><cadIni>N</cadIni>"
            "<infoRegimeTrab><infoCeletista><dtAdm>{data}</dtAdm><tpAdmissao>1</tpAdmissao><indAdmissao>1</indAdmissao>"
            "<tpRegJor>1</tpRegJor><natAtividade>1</natAtividade><cnpjSindCategProf>11222333000181</cnpjSindCategProf>"
            "</infoCeletista></infoRegimeTrab><infoContrato><nmCargo>Auxiliar Administrativo</nmCargo>"
            "<CBOCargo>411010</CBOCargo><codCateg>101</codCateg><remuneracao><vrSalFx>2500.00</vrSalFx>"
            "<undSalFixo>5</undSalFixo></remuneracao><duracao><tpContr>1</tpContr></duracao>"
            "<horContratual><qtdHrsSem>44</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc>"
            "<horNoturno>N</horNoturno><dscJorn>Segunda a sexta, 8h as 17h48</dscJorn></horContratual>"
            "</infoContrato></vinculo>").format(cpf=cpf, nome=nome, data=data, mat=matricula, extra=extra_trab)


DEPENDENTES = ("<dependente><tpDep>01</tpDep><nmDep>Juliana Pereira</nmDep><dtNascto>1991-02-03</dtNascto>"
               "<cpfDep>86429753182</cpfDep><sexoDep>F</sexoDep><depIRRF>S</depIRRF><depSF>N</depSF></dependente>"
               "<dependente><tpDep>09</tpDep><nmDep>Antonio Pereira</nmDep><dtNascto>1960-07-21</dtNascto>"
               "<depIRRF>N</depIRRF><depSF>N</depSF></dependente>")

TSV_INICIO = ("<trabalhador><cpfTrab>24681357928</cpfTrab><nmTrab>Renata Alves</nmTrab><sexo>F</sexo><racaCor>1</racaCor>"
              "<grauInstr>09</grauInstr><nascimento><dtNascto>1985-03-15</dtNascto><paisNascto>105</paisNascto>"
              "<paisNac>105</paisNac></nascimento></trabalhador><infoTSVInicio><cadIni>N</cadIni>"
              "<matricula>T0201</matricula><codCateg>721</codCateg><dtInicio>2025-02-03</dtInicio>"
              "<infoComplementares><cargoFuncao><nmCargo>Diretor Administrativo</nmCargo><CBOCargo>123105</CBOCargo>"
              "</cargoFuncao><remuneracao><vrSalFx>8000.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao>"
              "</infoComplementares></infoTSVInicio>")

ALT_CONTRATUAL = ("<ideVinculo><cpfTrab>54285716917</cpfTrab><matricula>M0101</matricula></ideVinculo>"
                  "<altContratual><dtAlteracao>2025-05-02</dtAlteracao><vinculo><tpRegPrev>1</tpRegPrev>"
                  "<infoRegimeTrab><infoCeletista><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade>"
                  "<cnpjSindCategProf>11444777000161</cnpjSindCategProf></infoCeletista></infoRegimeTrab>"
                  "<infoContrato><nmCargo>Assistente Administrativo</nmCargo><CBOCargo>411010</CBOCargo>"
                  "<codCateg>101</codCateg><remuneracao><vrSalFx>3000.00</vrSalFx><undSalFixo>5</undSalFixo>"
                  "</remuneracao><duracao><tpContr>1</tpContr></duracao><localTrabalho><localTrabGeral><tpInsc>1</tpInsc>"
                  "<nrInsc>12345678000195</nrInsc></localTrabGeral></localTrabalho><horContratual><qtdHrsSem>40</qtdHrsSem>"
                  "<tpJornada>2</tpJornada><tmpParc>0</tmpParc><horNoturno>N</horNoturno>"
                  "<dscJorn>Segunda a sexta, 9h as 18h</dscJorn></horContratual></infoContrato></vinculo></altContratual>")

def alt_cadastral(data, extra):
    return ("<ideTrabalhador><cpfTrab>54285716917</cpfTrab></ideTrabalhador><alteracao><dtAlteracao>{}</dtAlteracao>"
            "<dadosTrabalhador><nmTrab>Marcos Pereira</nmTrab><sexo>M</sexo><racaCor>1</racaCor><estCiv>2</estCiv>"
            "<grauInstr>07</grauInstr><paisNac>105</paisNac>{}</dadosTrabalhador></alteracao>").format(data, extra)


ENDERECO = ("<endereco><brasil><tpLograd>R</tpLograd><dscLograd>Rua das Palmeiras</dscLograd><nrLograd>45</nrLograd>"
            "<bairro>Centro</bairro><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco>")

DEFICIENCIA = ("<infoDeficiencia><defFisica>N</defFisica><defVisual>N</defVisual><defAuditiva>S</defAuditiva>"
               "<defMental>N</defMental><defIntelectual>N</defIntelectual><reabReadap>N</reabReadap>"
               "<infoCota>S</infoCota></infoDeficiencia>")

CONTATO = "<contato><fonePrinc>11987654321</fonePrinc><emailPrinc>marcos@exemplo.com.br</emailPrinc></contato>"

TSV_ALTERACAO = ("<ideTrabSemVinculo><cpfTrab>24681357928</cpfTrab><matricula>T0201</matricula></ideTrabSemVinculo>"
                 "<infoTSVAlteracao><dtAlteracao>2025-05-01</dtAlteracao><infoComplementares><cargoFuncao>"
                 "<nmCargo>Diretor Administrativo</nmCargo><CBOCargo>123105</CBOCargo></cargoFuncao><remuneracao>"
                 "<vrSalFx>9000.00</vrSalFx><undSalFixo>5</undSalFixo></remuneracao></infoComplementares>"
                 "</infoTSVAlteracao>")

AFASTAMENTO = ("<ideVinculo><cpfTrab>54285716917</cpfTrab><matricula>M0101</matricula></ideVinculo>"
               "<infoAfastamento><iniAfastamento><dtIniAfast>2025-05-12</dtIniAfast><codMotAfast>17</codMotAfast>"
               "</iniAfastamento><fimAfastamento><dtTermAfast>2025-05-30</dtTermAfast></fimAfastamento>"
               "</infoAfastamento>")

MONITORAMENTO = ("<ideVinculo><cpfTrab>54285716917</cpfTrab><matricula>M0101</matricula></ideVinculo><exMedOcup>"
                 "<tpExameOcup>0</tpExameOcup><aso><dtAso>2025-04-08</dtAso><resAso>1</resAso><exame>"
                 "<dtExm>2025-04-08</dtExm><procRealizado>0295</procRealizado><ordExame>1</ordExame></exame><exame>"
                 "<dtExm>2025-04-07</dtExm><procRealizado>0693</procRealizado><obsProc>Audiometria</obsProc>"
                 "<ordExame>1</ordExame><indResult>1</indResult></exame><medico><nmMed>Carla Souza</nmMed>"
                 "<nrCRM>123456</nrCRM><ufCRM>SP</ufCRM></medico></aso><respMonit><cpfResp>11144477735</cpfResp>"
                 "<nmResp>Roberto Lima</nmResp><nrCRM>654321</nrCRM><ufCRM>SP</ufCRM></respMonit></exMedOcup>")

# A payroll loan's deduction, under the item of pay it is taken from.
EMPRESTIMO = ("<descFolha><tpDesc>1</tpDesc><instFinanc>001</instFinanc><nrDoc>CTR-2025-01</nrDoc>"
              "<observacao>Parcela 3 de 24</observacao></descFolha>")

DESLIGAMENTO = ("<ideVinculo><cpfTrab>54285716917</cpfTrab><matricula>M0101</matricula></ideVinculo><infoDeslig>"
                "<mtvDeslig>02</mtvDeslig><dtDeslig>2025-06-30</dtDeslig><indPagtoAPI>N</indPagtoAPI>"
                "<pensAlim>0</pensAlim><verbasResc><dmDev><ideDmDev>RESC202506</ideDmDev><infoPerApur><ideEstabLot>"
                "<tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><codLotacao>LOT01</codLotacao><detVerbas>"
                "<codRubr>1000</codRubr><ideTabRubr>TAB01</ideTabRubr><vrRubr>2500.00</vrRubr>" + EMPRESTIMO + "</detVerbas>"
                "<detVerbas>"
                "<codRubr>3000</codRubr><ideTabRubr>TAB01</ideTabRubr><qtdRubr>30</qtdRubr><vrRubr>833.33</vrRubr>"
                "</detVerbas></ideEstabLot></infoPerApur></dmDev></verbasResc></infoDeslig>")

REMUNERACAO = ("<ideTrabalhador><cpfTrab>54285716917</cpfTrab><infoMV><indMV>1</indMV><remunOutrEmpr><tpInsc>1</tpInsc>"
               "<nrInsc>11222333000181</nrInsc><codCateg>101</codCateg><vlrRemunOE>1500.00</vlrRemunOE></remunOutrEmpr>"
               "</infoMV><procJudTrab><tpTrib>2</tpTrib><nrProcJud>12345678901234567890</nrProcJud><codSusp>1001</codSusp>"
               "</procJudTrab><infoInterm><dia>5</dia></infoInterm><infoInterm><dia>12</dia></infoInterm></ideTrabalhador>"
               "<dmDev><ideDmDev>FOLHA202506</ideDmDev><codCateg>101</codCateg><indRRA>S</indRRA><infoRRA>"
               "<tpProcRRA>2</tpProcRRA><nrProcRRA>12345678901234567</nrProcRRA><descRRA>Diferencas de 2024</descRRA>"
               "<qtdMesesRRA>3</qtdMesesRRA><ideAdv><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>"
               "<vlrAdv>350.00</vlrAdv></ideAdv></infoRRA><infoPerApur><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
               "<codLotacao>LOT01</codLotacao><remunPerApur><matricula>M0101</matricula><itensRemun>"
               "<codRubr>1000</codRubr><ideTabRubr>TAB01</ideTabRubr><qtdRubr>220</qtdRubr><vrRubr>2500.00</vrRubr>"
               + EMPRESTIMO + "</itensRemun><itensRemun><codRubr>2000</codRubr><ideTabRubr>TAB01</ideTabRubr><vrRubr>200.00</vrRubr>"
               "</itensRemun></remunPerApur></ideEstabLot></infoPerApur><infoPerAnt><ideADC><dtAcConv>2025-05-20</dtAcConv>"
               "<tpAcConv>A</tpAcConv><dsc>Acordo coletivo de 2025</dsc><remunSuc>N</remunSuc><idePeriodo>"
               "<perRef>2025-05</perRef><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
               "<codLotacao>LOT01</codLotacao><remunPerAnt><matricula>M0101</matricula><itensRemun><codRubr>1000</codRubr>"
               "<ideTabRubr>TAB01</ideTabRubr><vrRubr>125.00</vrRubr></itensRemun></remunPerAnt></ideEstabLot>"
               "</idePeriodo></ideADC></infoPerAnt></dmDev>")

PAGAMENTO = ("<ideBenef><cpfBenef>54285716917</cpfBenef><infoPgto><dtPgto>2025-07-05</dtPgto><tpPgto>1</tpPgto>"
             "<perRef>2025-06</perRef><ideDmDev>FOLHA202506</ideDmDev><vrLiq>2300.00</vrLiq></infoPgto>"
             "<infoIRComplem><dtLaudo>2025-02-14</dtLaudo><perAnt><perRefAjuste>2025-05</perRefAjuste>"
             "<nrRec1210Orig>1.1.1234567890123456789</nrRec1210Orig></perAnt><infoDep><cpfDep>11144477735</cpfDep>"
             "<dtNascto>2015-08-20</dtNascto><nome>Lucas Pereira</nome><depIRRF>S</depIRRF><tpDep>03</tpDep>"
             "</infoDep><infoIRCR><tpCR>056107</tpCR><dedDepen><tpRend>11</tpRend><cpfDep>11144477735</cpfDep>"
             "<vlrDedDep>189.59</vlrDedDep></dedDepen><penAlim><tpRend>11</tpRend><cpfDep>11144477735</cpfDep>"
             "<vlrDedPenAlim>400.00</vlrDedPenAlim></penAlim><previdCompl><tpPrev>2</tpPrev>"
             "<cnpjEntidPC>11222333000181</cnpjEntidPC><vlrDedPC>120.00</vlrDedPC><vlrPatrocFunp>30.00</vlrPatrocFunp>"
             "</previdCompl><infoProcRet><tpProcRet>2</tpProcRet><nrProcRet>12345678901234567</nrProcRet>"
             "<codSusp>1001</codSusp><infoValores><indApuracao>1</indApuracao><vlrNRetido>50.00</vlrNRetido>"
             "<vlrDepJud>20.00</vlrDepJud><vlrRendSusp>300.00</vlrRendSusp><dedSusp><indTpDeducao>5</indTpDeducao>"
             "<vlrDedSusp>189.59</vlrDedSusp><benefPen><cpfDep>11144477735</cpfDep><vlrDepenSusp>189.59</vlrDepenSusp>"
             "</benefPen></dedSusp></infoValores></infoProcRet></infoIRCR><planSaude><cnpjOper>11222333000181</cnpjOper>"
             "<regANS>123456</regANS><vlrSaudeTit>250.00</vlrSaudeTit><infoDepSau><cpfDep>11144477735</cpfDep>"
             "<vlrSaudeDep>90.00</vlrSaudeDep></infoDepSau></planSaude><infoReembMed><indOrgReemb>1</indOrgReemb>"
             "<cnpjOper>11222333000181</cnpjOper><regANS>123456</regANS><detReembTit><tpInsc>1</tpInsc>"
             "<nrInsc>11222333000181</nrInsc><vlrReemb>80.00</vlrReemb><vlrReembAnt>10.00</vlrReembAnt></detReembTit>"
             "<infoReembDep><cpfBenef>11144477735</cpfBenef></infoReembDep></infoReembMed></infoIRComplem></ideBenef>")

FECHAMENTO = ("<infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>N</evtComProd>"
              "<evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer></infoFech>")

RUBRICA = ("<infoRubrica><inclusao><ideRubrica><codRubr>1000</codRubr><ideTabRubr>TAB01</ideTabRubr>"
           "<iniValid>2025-01</iniValid></ideRubrica><dadosRubrica><dscRubr>Salario mensal</dscRubr>"
           "<natRubr>1000</natRubr><tpRubr>1</tpRubr><codIncCP>11</codIncCP><codIncIRRF>11</codIncIRRF>"
           "<codIncFGTS>11</codIncFGTS></dadosRubrica></inclusao></infoRubrica>")

CAT = ("<ideVinculo><cpfTrab>54285716917</cpfTrab><matricula>M0101</matricula></ideVinculo><cat>"
       "<dtAcid>2025-05-10</dtAcid><tpAcid>1</tpAcid><hrAcid>1030</hrAcid><hrsTrabAntesAcid>0230</hrsTrabAntesAcid>"
       "<tpCat>1</tpCat><indCatObito>N</indCatObito><indComunPolicia>N</indComunPolicia>"
       "<codSitGeradora>200004300</codSitGeradora><iniciatCAT>1</iniciatCAT><houveAfast>S</houveAfast>"
       "<localAcidente><tpLocal>1</tpLocal><dscLograd>Rua das Palmeiras</dscLograd><nrLograd>45</nrLograd>"
       "<codMunic>3550308</codMunic><uf>SP</uf><ideLocalAcid><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
       "</ideLocalAcid></localAcidente><parteAtingida><codParteAting>755030000</codParteAting>"
       "<lateralidade>2</lateralidade></parteAtingida><agenteCausador><codAgntCausador>302010300</codAgntCausador>"
       "</agenteCausador><atestado><dtAtendimento>2025-05-10</dtAtendimento><hrAtendimento>1130</hrAtendimento>"
       "<indInternacao>N</indInternacao><durTrat>15</durTrat><indAfast>S</indAfast><dscLesao>706050000</dscLesao>"
       "<codCID>S628</codCID><emitente><nmEmit>Carla Souza</nmEmit><ideOC>1</ideOC><nrOC>123456</nrOC>"
       "<ufOC>SP</ufOC></emitente></atestado></cat>")

AMOSTRAS = {
    "S2200_54285716917_20250407.xml": ("evtAdmissao", 1, admissao("54285716917", "Marcos Pereira", "2025-04-07",
                                                                   "M0101", ENDERECO + DEFICIENCIA + DEPENDENTES +
                                                                   CONTATO)),
    "S2200_54285716917_20250701.xml": ("evtAdmissao", 2, admissao("54285716917", "Marcos Pereira", "2025-07-01",
                                                                   "M0102")),
    "S2300_24681357928_20250203.xml": ("evtTSVInicio", 3, TSV_INICIO),
    "S2206_54285716917_20250502.xml": ("evtAltContratual", 4, ALT_CONTRATUAL),
    "S2205_54285716917_20250414_trabalhador.xml": ("evtAltCadastral", 5, alt_cadastral("2025-04-14", ENDERECO)),
    "S2205_54285716917_20250422_dependentes.xml": ("evtAltCadastral", 6, alt_cadastral("2025-04-22", DEPENDENTES)),
    "S2306_24681357928_20250501.xml": ("evtTSVAltContr", 7, TSV_ALTERACAO),
    "S2230_54285716917_20250512.xml": ("evtAfastTemp", 9, AFASTAMENTO),
    "S2220_54285716917_20250408.xml": ("evtMonit", 12, MONITORAMENTO),
    "S2299_54285716917_20250630.xml": ("evtDeslig", 13, DESLIGAMENTO),
    "S1200_54285716917_202506.xml": ("evtRemun", 14, REMUNERACAO,
                                     "<indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2025-06</perApur>"),
    "S1210_54285716917_202506.xml": ("evtPgtos", 15, PAGAMENTO, "<indRetif>1</indRetif><perApur>2025-06</perApur>"),
    "S1299_202506.xml": ("evtFechaEvPer", 16, FECHAMENTO, "<indApuracao>1</indApuracao><perApur>2025-06</perApur>"),
    "S1010_1000.xml": ("evtTabRubrica", 17, RUBRICA, ""),
    "S2210_54285716917_20250510.xml": ("evtCAT", 18, CAT),
}


def assinar(texto, elemento, chave, certificado):
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False) as t:
        t.write(texto)
    try:
        return subprocess.run(["xmlsec1", "--sign", "--privkey-pem", chave + "," + certificado, "--id-attr:Id",
                               elemento, t.name], check=True, capture_output=True, text=True).stdout
    finally:
        os.unlink(t.name)


DOWNLOAD_NS = "http://www.esocial.gov.br/schema/download/solicitacao/retorno/v1_0_0"
RECIBO = "1.1.0000000000000000001"


def resposta_download(id_evento, evento_assinado):
    """An event download answer wrapping the signed event with its receipt."""
    evento_assinado = evento_assinado.split("?>", 1)[1].strip()
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<eSocial xmlns="{ns}"><download><status><cdResposta>201</cdResposta>'
            '<descResposta>Solicitação processada com sucesso.</descResposta></status><retornoSolicDownloadEvts>'
            '<arquivos><arquivo><status><cdResposta>201</cdResposta><descResposta>Sucesso.</descResposta></status>'
            '<evt Id="{id}">{evt}</evt><rec nrRec="{rec}"><eSocial xmlns="http://www.esocial.gov.br/schema/evt/'
            'retornoEvento/v1_2_1"><retornoEvento Id="{id}"><recibo><nrRecibo>{rec}</nrRecibo></recibo>'
            '</retornoEvento></eSocial></rec></arquivo></arquivos></retornoSolicDownloadEvts></download></eSocial>\n'
            ).format(ns=DOWNLOAD_NS, id=id_evento, evt=evento_assinado, rec=RECIBO)


def main():
    with tempfile.TemporaryDirectory() as pasta:
        chave, cert = os.path.join(pasta, "key.pem"), os.path.join(pasta, "cert.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", chave, "-out", cert,
                        "-days", "3650", "-subj", "/CN=EMPRESA DEMO:12345678000199"], check=True, capture_output=True)
        for nome, (elemento, seq, corpo, *ide) in AMOSTRAS.items():
            _, texto = evento(elemento, seq, corpo, **({"ide": ide[0]} if ide else {}))
            with open(nome, "w") as f:
                f.write(assinar(texto, elemento, chave, cert))
        ident, texto = evento("evtAdmissao", 8, admissao("37492651864", "Paulo Rocha", "2025-04-02", "M0103"))
        with open("Download_S2200_37492651864_20250402.xml", "w") as f:
            f.write(resposta_download(ident, assinar(texto, "evtAdmissao", chave, cert)))


def embutir():
    nomes = sorted(n for n in os.listdir(".") if n.endswith(".xml"))
    with open("../nAmostrasImpXML_U.cpp", "w") as f:
        f.write("// Written by testdata/gerar_amostras.py: the sample event files.\n"
                "#include \"nAmostrasImpXML_U.h\"\n\nnamespace corvane {\n\n"
                "const std::vector<TnAmostraImpXML>& AmostrasImpXML() {\n"
                "  static const std::vector<TnAmostraImpXML> amostras{\n")
        for nome in nomes:
            with open(nome) as x:
                f.write('      {"%s", R"AMOSTRA(%s)AMOSTRA"},\n' % (nome, x.read()))
        f.write("  };\n  return amostras;\n}\n\n}  // namespace corvane\n")


if __name__ == "__main__":
    main()
    embutir()
